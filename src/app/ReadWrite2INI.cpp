#include "app/ReadWrite2INI.h"

#include "app/Forms.h"

namespace ReadWrite2INI {

void LoadSettings(Forms& forms)
{
    Q_UNUSED(forms);
}

void SaveSettings(Forms& forms)
{
    Q_UNUSED(forms);
}

} // namespace ReadWrite2INI
