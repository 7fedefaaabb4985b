#pragma once

// The start of the game as a phone starts it: the managers (template "Manager/Managers") and the interface
// canvas ("UI/Canvas"), both kept across scene loads. The canvas opens on the loading screen, which then
// goes to the first-run story or the home screen. False, with the reason logged, when a template does not
// load.
bool StartShell();
