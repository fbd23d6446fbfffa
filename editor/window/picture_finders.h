#pragma once

#include "editor/picture_finder.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace lumble {

// The picture finder of each language, read from the emoji's names at its
// first need and off the UI thread, so the window opens without waiting.
class PictureFinders : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    struct Loaded {
        std::shared_ptr<const PictureFinder> finder; // null when there is none
        QString problem;                             // why, for the adult
    };

    // The finder for the language once loaded; nothing while it loads, and
    // ready() follows.
    std::optional<Loaded> finder(const QString& language);

signals:
    void ready();

private:
    std::map<QString, std::optional<Loaded>> loaded_; // an empty one is loading
};

} // namespace lumble
