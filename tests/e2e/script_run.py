"""One run of an end-to-end script: the temporary folders, the display session
and the sound server it opens, each closed at the end however the run ends, and
a failure reported the one way, with the screen kept for a look.

    with ScriptRun("e2e Xvfb", "lumble-e2e-Xvfb.png") as run:
        folder = run.folder("lumble-e2e-")
        run.session = Session(SCREEN)
        ...
    return 0 if run.passed else 1
"""
import shutil
import sys
import tempfile


class ScriptRun:
    def __init__(self, name, screen_file):
        self.name = name
        self.screen_file = screen_file
        self.session = None
        self.sound = None
        self.passed = False
        # Called after a failure is reported, to say more about it.
        self.on_failure = None
        self._folders = []
        self._closers = []

    def folder(self, prefix):
        """A new temporary folder, removed at the end."""
        path = tempfile.mkdtemp(prefix=prefix)
        self._folders.append(path)
        return path

    def close_at_end(self, close):
        """Calls close at the end, before the sound server and the session close."""
        self._closers.append(close)

    def __enter__(self):
        return self

    def __exit__(self, kind, failure, trace):
        # Every way of failing is reported the same way; anything else (an exit, an
        # interrupt) goes on up once everything is closed.
        failed = isinstance(failure, Exception)
        self.passed = failure is None
        if failed:
            print(f"{self.name}: FAILED: {failure}", file=sys.stderr)
            if self.on_failure:
                self.on_failure()
            if self.session:
                self.session.keep_screen(self.screen_file)
        for close in self._closers:
            close()
        if self.sound:
            self.sound.close()
        if self.session:
            self.session.close()
        for path in self._folders:
            shutil.rmtree(path, ignore_errors=True)
        return failed
