#pragma once
// What every fuzz target shares: one program on a temporary folder with the account
// "Anna" logged in, an interaction that answers every question at once, and a check
// that stops the run with a message when a property does not hold.

#include "frame/program.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

class Interaction;

// Creates the application and the program once; later calls return the same program.
Program& Fuzz_Program();
// A fresh interaction of the kind the program has, for another program of the target.
std::unique_ptr<Interaction> Fuzz_Interaction();
// The absolute path of a file below the program folder; its folder is created.
QString Fuzz_Path(const QString& relative);
// Writes the bytes to the file, replacing it.
void Fuzz_WriteFile(const QString& path, const QByteArray& bytes);
QByteArray Fuzz_Bytes(const uint8_t* data, size_t size);

// Stops the run (abort, so libFuzzer keeps the input) when `holds` is false.
void Fuzz_Check(bool holds, const char* property);
