// The document's conversation with the user.
#include "MireloDoc.h"

#include "UserPrompts.h"

void MireloDoc::warn(const QString& text)
{
    prompts->warn(text);
}
