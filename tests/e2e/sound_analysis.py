"""What a recording of the sound server holds: the level of a pitch, the loudest
of several pitches, and bursts of other sound heard over a pitch."""
import math

from sound_server import RATE

WINDOW = RATE // 20  # 50 ms: pitches 100 Hz apart fall far outside each other's main lobe
# A Hann window keeps a loud pitch from leaking into its neighbours' levels.
_HANN = [0.5 - 0.5 * math.cos(2 * math.pi * n / WINDOW) for n in range(WINDOW)]


def level(samples, frequency):
    """The amplitude of a pitch in at most one window of samples (Goertzel)."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    before = earlier = 0.0
    for sample, weight in zip(samples, _HANN):
        before, earlier = sample * weight + coefficient * before - earlier, before
    power = before * before + earlier * earlier - coefficient * before * earlier
    return 4 * math.sqrt(max(power, 0.0)) / WINDOW


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples)) if samples else 0.0


def windows(samples):
    return [samples[start:start + WINDOW] for start in range(0, len(samples) - WINDOW + 1, WINDOW)]


def dominant(samples, candidates):
    """The candidate pitch that makes up nearly all of one window of samples, if one does."""
    total = rms(samples)
    if total < 100:
        return None
    best = max(candidates, key=lambda frequency: level(samples, frequency))
    # A pure tone of amplitude A has an RMS of A / sqrt(2).
    return best if level(samples, best) > 0.8 * math.sqrt(2) * total else None


def bursts_over(samples, frequency, loud=1000, shortest=6, gap=20):
    """Where bursts of sound other than the pitch begin and end, as sample offsets. The
    pitch is cancelled exactly by a notch; a burst holds at least `shortest`
    loud 5 ms windows, none more than `gap` windows from the last, so the one
    loud window where a sound starts or stops is no burst."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    step = RATE // 200
    bursts = []  # first loud window, last loud window, loud windows
    for index, begin in enumerate(range(2, len(samples) - step + 1, step)):
        if max(abs(samples[n] - coefficient * samples[n - 1] + samples[n - 2])
               for n in range(begin, begin + step)) <= loud:
            continue
        if bursts and index - bursts[-1][1] <= gap:
            bursts[-1][1] = index
            bursts[-1][2] += 1
        else:
            bursts.append([index, index, 1])
    return [(2 + first * step, 2 + (last + 1) * step) for first, last, count in bursts if count >= shortest]
