#include "editor/window/picture_finders.h"

#include "editor/cldr/cldr_annotations.h"
#include "editor/clipart/debian_clip_art.h"
#include "editor/emoji_pictures.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace lumble {

namespace {

// Runs on a thread of Qt's pool: it reads CLDR and the clip art's titles into
// a finder of its own, which the user-interface thread then only reads.
PictureFinders::Loaded load(const std::string& language)
{
    const auto folder = emojiPictureFolder(debianGems);
    if (!folder)
        return {nullptr, PictureFinders::tr("The emoji pictures are missing: install the Debian package "
                                            "ruby-gemojione.")};
    auto annotations = readEmojiAnnotations(debianCldr, language);
    if (annotations.empty())
        return {nullptr, PictureFinders::tr("There are no emoji names in this language: install the Debian "
                                            "package unicode-cldr-core, or choose another language.")};
    auto finder = std::make_shared<PictureFinder>(std::move(annotations), language, *folder);
    if (finder->empty())
        return {nullptr, PictureFinders::tr("No emoji has a picture and a name in this language.")};
    // As --make-list finds them: words no emoji shows among the clip art's drawings.
    addDebianClipArt(*finder, language);
    return {finder, {}};
}

} // namespace

std::optional<PictureFinders::Loaded> PictureFinders::finder(const QString& language)
{
    if (const auto known = loaded_.find(language); known != loaded_.end())
        return known->second;
    loaded_[language] = std::nullopt;
    auto* watcher = new QFutureWatcher<Loaded>(this);
    connect(watcher, &QFutureWatcher<Loaded>::finished, this, [this, watcher, language] {
        loaded_[language] = watcher->result();
        watcher->deleteLater();
        emit ready();
    });
    watcher->setFuture(QtConcurrent::run(load, language.toStdString()));
    return std::nullopt;
}

} // namespace lumble
