#pragma once
// Starting the main program with a due appointment's units: the hand-over file for the
// logged-in user, then the program itself.

#include "assistant/diary.h"

enum class UnitsStart { Started, Refused, NoProgram, Failed };

// Writes the hand-over of the logged-in user and the appointment's units into the
// program folder's hand-over file (for its owner alone) and starts the main program.
// A name or path the hand-over cannot carry is refused with a message; a missing main
// program is LangText 1005; other failures are reported. A stored password that is no
// digest is never handed over: the main program then asks for it.
UnitsStart Files_LoadToLexmera(const Appoint& a);
