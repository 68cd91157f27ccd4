#pragma once
// The addresses the program names or opens. Each is a setting (section System) whose
// default is the project's own address.

#include <QString>

QString Address_SupportMail();      // System/SupportMail
QString Address_HomePage();         // System/HomePage
QString Address_LangPackPage();     // System/LangPackPage
QString Address_VocArchive();       // System/VocArchivePage
QString Address_VocArchiveGerman(); // System/VocArchivePageGerman, the archive in German
