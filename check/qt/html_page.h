#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace lumble {

// The opening of one of the checker's self-contained pages, up to its <head>'s
// last line, with `style` as its only style sheet. Its policy allows nothing but
// that style and data: pictures, so no name in a library can make it load anything.
QString htmlPageStart(const QString& style);

// Text made safe inside HTML.
QString htmlEscaped(const std::string& text);

// JPEG bytes as a data: address for an <img>.
QString jpegDataUrl(const QByteArray& jpeg);

} // namespace lumble
