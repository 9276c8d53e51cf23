#pragma once
// Where the archive of scale checks is: a SQLite file, or a PostgreSQL server
// given as postgresql://user[:password]@host[:port]/database (postgres://
// too; ?host=/folder for a Unix socket). A password holding @ / # : ? is
// percent-encoded, but one that is not is still read whole: the address
// ends at its last @. Where no password is given, libpq takes it from
// PGPASSWORD or ~/.pgpass. The password is never shown.

#include <QString>

namespace dravino {

struct ServerAddress {
    QString user;
    QString password;
    QString host;         // or the folder of a Unix socket
    int port = -1;
    QString database;
    bool valid = false;   // all of it read
};

bool isServerLocation(const QString &location);
ServerAddress serverAddress(const QString &location);
// The location as it may be shown: a file's path, a server as
// postgresql://user@host:port/database; empty for a server address that
// cannot be read (say "the archive's server" then).
QString shownLocation(const QString &location);

// The archive file in the user's data folder, and the outbox beside it
// where checks wait for a server that does not answer.
QString defaultArchivePath();
QString outboxPath();
// Where the technician's archive is: DRAVINO_ARCHIVE where it is set, else
// the setting "archive", else the file in the data folder.
QString configuredLocation();

} // namespace dravino
