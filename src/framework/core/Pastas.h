#pragma once

#include <QString>

// The program's folders. Each function creates its folder when missing and returns it with a
// trailing '/', so a file name can be appended directly.
//
// By default they follow the user's standard locations (QStandardPaths): settings in the
// application configuration folder, data (log, embedded database) in the application's local
// data folder and temporary files in "temp" under it. setFolderRoot() puts all three under one
// folder instead ("<root>/settings/", "<root>/data/", "<root>/temp/"): tests point it at a
// temporary directory, a portable installation at its own folder.
namespace Nutil {

// Temporary files of the program: exports, dumps, lists written for the user to open.
QString PegarDirTemp();
// The per-user settings folder (switches file, per-user module settings and lists).
QString PegarDirInis();
// The per-user data folder (log, local database files).
QString PegarDirDados();
// The settings file of the switches (TnConfig) and of the connection: PegarDirInis() + "vorb.ini".
// It is the operator's file: the program reads it and never rewrites it on its own.
QString PegarArquivoConfiguracao();
// What the program remembers between runs for the person (the last login, the last selection of
// each user): PegarDirInis() + "vorb-lembrancas.ini", a file of the program's own.
QString PegarArquivoLembrancas();

// The per-user section (and file base name) of a screen or module: the name, "_" and the
// logged-in user's code ("frmTVorbDMLctoFisEnt_12"). Characters that a file name cannot hold
// become "_".
QString PegarSectionUsuario(const QString& name);

// An empty root returns to the standard locations.
void setFolderRoot(const QString& root);
QString folderRoot();

}  // namespace Nutil
