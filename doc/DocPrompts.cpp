// The document's conversation with the user.
#include "MireloDoc.h"

#include "UserPrompts.h"

#include <QMessageBox>

void MireloDoc::warn(const QString& text)
{
    if (prompts)
        prompts->warn(text);
    else
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), text);
}
