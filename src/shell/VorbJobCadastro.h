#pragma once

class QObject;

// The program's hook after the database conversion: once the framework has brought the database
// to the current version, the default job entries are seeded (missing ones inserted, present ones
// updated). Assigned to Nutil::FDepoisConverter when the program starts, and kept for the whole run.
class TVorbJobCadastro {
  public:
    static void DepoisConverter(QObject* sender);
};
