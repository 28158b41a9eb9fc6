#pragma once

// Colours told apart in any palette the desktop sets, light, dark or high
// contrast: what must be seen apart is derived from the palette's own
// colours and measured as the ratio of relative luminances (as WCAG does),
// from 1:1 (the same) to 21:1 (black on white).

#include <QColor>
#include <QPalette>

namespace platform {

// The least contrast between things the learner must tell apart.
constexpr double kDistinctContrast = 3.0;

double ContrastRatio(const QColor& a, const QColor& b);

// `base`, made lighter against a dark `background` or darker against a
// light one until it stands apart from it.
QColor DistinctFrom(const QColor& background, const QColor& base);

// Of the colours given, the one that stands out most against `background`.
QColor MostContrasting(const QColor& background, const QColor& first, const QColor& second);

// A grayed text's colour: the palette's own when it stands apart from both
// the background and the normal text, else the mix of the two that sits
// halfway between them in contrast, or nearer the text where that is too
// faint to read.
QColor GrayedText(const QColor& background, const QColor& text, const QColor& own);

// The palette with grayed texts that can be read and told from normal ones.
QPalette WithLegibleGrayedText(QPalette palette);

}  // namespace platform
