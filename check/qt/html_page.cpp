/*
 * Builds pieces of the checker's standalone HTML pages: the head's opening with an inline style
 * and a content policy, escaped text, and JPEG bytes as base64 data addresses.
 */
#include "check/qt/html_page.h"

#include "desktop/qt_text.h"

namespace lumble {

QString htmlPageStart(const QString& style)
{
    // The result ends after </style>, so the caller closes the head itself.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
               "style-src 'unsafe-inline'\">\n"
               "<meta name=\"viewport\" content=\"width=device-width\">\n<style>\n") +
           style + QStringLiteral("</style>\n");
}

QString htmlEscaped(const std::string& text)
{
    return toQString(text).toHtmlEscaped();
}

QString jpegDataUrl(const QByteArray& jpeg)
{
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
}

} // namespace lumble
