#pragma once

#include <QProxyStyle>

namespace lumble {

// The desktop's style, with the menu bar's overflow arrows read from their
// files only once one is drawn. Reading a picture file makes Qt open every
// image format plugin it has, and the menu bar asks for its arrow as it is
// made, so the window would wait for all of them before it first shows; the
// arrow is drawn only when the menus do not fit, which they always do.
class WordsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace lumble
