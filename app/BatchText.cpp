/*
 * Flattens text to one line and writes text out as UTF-8, adding no line end of its own.
 */
#include "BatchText.h"

QString messageLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        else if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return line;
}

void printText(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The explicit size writes a text holding NUL whole.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}
