#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Pictures of type, each cropped to its ink so that it can be centred by eye and not by the font's metrics.
namespace jiaye {

// Whether the text is one picture of the emoji font.
bool IsEmoji(const QString& text);

// Both fail when the font lacks the text.
QImage EmojiImage(const QString& emoji);
QImage LetteringImage(const QString& text, QColor color);

}  // namespace jiaye
