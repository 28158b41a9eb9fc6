#include "platform/qt/Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double t)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

bool IsDark(const QColor& color)
{
    // Where black and white stand out from it equally.
    return Luminance(color) < 0.18;
}

// Above the least, so that the style's own shading of a face (a lighter
// gradient, a darker pressed state) keeps it apart.
constexpr double kMargin = 1.4;

// Which text roles are read against which background.
struct TextRole {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};
constexpr TextRole kTextRoles[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DistinctFrom(const QColor& background, const QColor& base)
{
    // Mixed step by step toward white (dark background) or black (light one).
    const QColor away = IsDark(background) ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int kSteps = 10;
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = Mix(base, away, static_cast<double>(step) / kSteps);
        if (ContrastRatio(candidate, background) >= kDistinctContrast * kMargin)
            return candidate;
    }
    return away;
}

QColor MostContrasting(const QColor& background, const QColor& first, const QColor& second)
{
    return ContrastRatio(first, background) >= ContrastRatio(second, background) ? first : second;
}

QColor GrayedText(const QColor& background, const QColor& text, const QColor& own)
{
    if (ContrastRatio(own, background) >= kDistinctContrast && ContrastRatio(own, text) >= kDistinctContrast)
        return own;
    // As far from the background as from the text, but readable on a face
    // that the style shades: that comes first when there is little room.
    const double total = ContrastRatio(background, text);
    const double wanted = std::min(std::max(std::sqrt(total), kDistinctContrast * kMargin), total);
    // Contrast grows with the share of the text in the mix: halve the
    // interval until the mix stands as far from the background as wanted.
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < 20; ++i) {
        const double middle = (low + high) / 2;
        if (ContrastRatio(Mix(background, text, middle), background) < wanted)
            low = middle;
        else
            high = middle;
    }
    return Mix(background, text, high);
}

QPalette WithLegibleGrayedText(QPalette palette)
{
    for (const TextRole& role : kTextRoles) {
        const QColor grayed =
            GrayedText(palette.color(QPalette::Disabled, role.background), palette.color(QPalette::Active, role.text),
                       palette.color(QPalette::Disabled, role.text));
        palette.setColor(QPalette::Disabled, role.text, grayed);
    }
    return palette;
}

}  // namespace platform
