#pragma once

// Loads Qt's own Spanish texts, so that the platform's dialogs (file dialogs,
// their replace question, the standard buttons of message boxes) speak the
// program's language. Returns whether they were found; without them those
// dialogs stay in English and the program's own texts are unaffected.
bool InstalaTraduccionesQt();
