#include "qt/window_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace lumble::testing {
namespace {

// The information line is drawn in the system font. Where no interface font is
// installed, fontconfig's sans-serif falls back to Liberation Mono, and the line
// looks typed on a terminal.
class SystemFont : public WindowFixture {};

TEST_F(SystemFont, TheInformationLineIsNotDrawnInAMonospaceFace)
{
    openWindow();
    const QFontInfo resolved(find(Control::stinfo)->font());
    const std::string face = resolved.family().toStdString() + " " + resolved.styleName().toStdString();
    EXPECT_FALSE(resolved.fixedPitch()) << face;
    EXPECT_FALSE(QFontDatabase::isFixedPitch(resolved.family(), resolved.styleName())) << face;
}

} // namespace
} // namespace lumble::testing
