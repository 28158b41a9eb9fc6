/*
 * Converts the model's byte texts to QStrings through the shared decoding rule, turns paths back
 * into file-system bytes, and rewrites ampersands, title placeholders and line breaks so that a Qt
 * widget shows what the model means.
 */
#include "platform/qt/QtText.h"

#include <QFile>

#include "text/ReadingOrder.h"
#include "text/ShownText.h"

#include <string>

namespace platform {

QString FromBytes(std::string_view bytes)
{
    return QString::fromStdU16String(text::ShownText(bytes));
}

QString InReadingOrder(std::string_view bytes)
{
    return QString::fromStdU16String(text::InReadingOrder(text::ShownText(bytes)));
}

std::string PathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString WithoutMnemonic(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // For example, "&File" becomes "File" and "A&&B" becomes "A&B".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            ++i;  // Keep what follows: the mnemonic letter, or the second '&' of "&&".
            // A lone '&' at the end is dropped without reading past the text: "Save&" gives
            // "Save".
            if (i == text.size())
                break;
        }
        shown.append(text[i]);
    }
    return shown;
}

QString WithLiteralAmpersands(const QString& text)
{
    QString shown = text;
    return shown.replace(u'&', QStringLiteral("&&"));
}

QString LiteralWindowTitle(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString EditText(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace platform
