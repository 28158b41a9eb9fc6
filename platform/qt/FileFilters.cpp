/*
 * Splits a ';'-separated pattern list into trimmed Qt wildcards, dropping empty entries: " *.txt;
 * *.*" gives "*.txt" and "*".
 */
#include "platform/qt/FileFilters.h"

#include "platform/qt/QtText.h"

namespace platform {

QStringList FilePatterns(std::string_view patterns)
{
    QStringList result;
    for (QString pattern : FromBytes(patterns).split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty())
            continue;
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
        result.append(pattern);
    }
    return result;
}

}  // namespace platform
