#pragma once
// The archive of scale checks: one record for every scale sheet that was
// printed or saved, so that a sensor tested once can be found and its sheet
// printed again. By default SQLite through Qt SQL, one file in the user's
// data folder (mode 0600, WAL journal, a busy timeout so that two windows
// both record), a schema version in PRAGMA user_version with forward
// migrations. A file that is no archive (not SQLite, truncated, failing
// quick_check) is moved aside under a dated name and a fresh archive
// started; one written by a newer Dravino is opened read-only and never
// downgraded.
//
// A workshop with several benches shares one archive on a PostgreSQL
// server: a location postgresql://user[:password]@host[:port]/database
// (?host=/folder for a Unix socket) runs the same schema and queries on
// Qt's PostgreSQL driver, its schema version in a table of its own.
//
// Every call waits for the disk or the server: the window makes them
// through ArchiveService, on a thread of its own.

#include "core/ScaleCheck.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace dravino {

struct CheckRecord {
    qint64 id = 0;
    QDateTime takenAt;
    QString code;
    bool denso = false;     // "Sensore Denso"
    bool bits12 = false;    // "ADC a 12 bit"
    bool automaticAverage = true;
    ScaleGrid check;        // zero row and readings as entered, results, verdicts, average
    QString tolerance;      // what the verdicts were measured against
    QString destination;    // where the page went: a printer, a file
    QString version;        // of the program that recorded it
};

class Archive final
{
public:
    // The archive at location, a file (created when missing) or a server's
    // URL; what happened on opening is in notice() (a file moved aside, a
    // read-only archive), why it did not open in error().
    explicit Archive(QString location);
    ~Archive();
    Q_DISABLE_COPY_MOVE(Archive)

    // The archive file in the user's data folder.
    static QString defaultPath();
    // Where the technician's archive is: DRAVINO_ARCHIVE where it is set,
    // else the setting "archive", else the file in the data folder.
    static QString configuredLocation();
    static bool isServer(const QString &location);
    // The location as it may be shown: a server's URL without its password.
    static QString shown(const QString &location);

    bool isOpen() const { return m_open; }
    // Whether the connection still answers (a server restarted drops it).
    bool answers() const;
    bool readOnly() const { return m_readOnly; }
    // Told once, after opening: a corrupted file moved aside, a newer archive.
    QString notice() const { return m_notice; }
    QString error() const { return m_error; }

    // Writes the record in one transaction; false (and error()) when it
    // could not be kept.
    bool record(CheckRecord &record);
    // Many records in one transaction (an import): all kept or none.
    bool recordAll(QList<CheckRecord> &records);
    // Newest first; codeContains matches any part of the code, in any case;
    // an invalid date leaves that end of the range open.
    QList<CheckRecord> find(const QString &codeContains = {}, const QDate &from = {}, const QDate &to = {},
                            int limit = 500) const;
    std::optional<CheckRecord> byId(qint64 id) const;
    bool remove(qint64 id);
    // Where the page went, once its outcome is known.
    bool setDestination(qint64 id, const QString &destination);

    static constexpr int kSchemaVersion = 1;

private:
    bool open();
    bool openFile();
    bool openServer();
    bool migrate(int from);
    bool fail(const QString &what) const;
    bool insert(CheckRecord &record);
    // One statement that changes one record: false when none was changed.
    bool changeOne(const QString &sql, const QVariantList &values);

    QString m_path;
    bool m_server = false;
    QString m_connection;
    bool m_open = false;
    bool m_readOnly = false;
    QString m_notice;
    mutable QString m_error; // why the last call failed
};

} // namespace dravino
