#pragma once
// Copies the settings file into the windows' controls and back, one key at a time.

class Forms;

namespace ReadWrite2INI {

void LoadSettings(Forms& forms);
void SaveSettings(Forms& forms);

} // namespace ReadWrite2INI
