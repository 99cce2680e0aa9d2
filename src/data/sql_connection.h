#pragma once

#include <QString>
#include <memory>
#include <string>

#include "data/remote_server.h"

namespace qr::data {

// A connection to the application database through Qt Sql: an SQLite file
// (the embedded default) or a PostgreSQL server given as
// postgresql://user:password@host:port/database. It serves one provider,
// "DedevOvozazEruroziz", which runs the command text as it stands.
// Belongs to the thread that opened it.
class SqlConnection : public RemoteServer {
 public:
  // Opens the database; throws DataError when it cannot be reached.
  // An SQLite file must already exist: a mistyped path is an error, not a new database.
  explicit SqlConnection(const std::string& location);
  ~SqlConnection() override;

  std::unique_ptr<ResultTable> Execute(const std::string& providerName,
                                       const std::string& commandText) override;
  // Runs a statement that returns no rows (schema and sample data set-up).
  void ExecuteStatement(const std::string& statement);
  void BeginTransaction();
  void Commit();

  bool IsPostgres() const { return isPostgres_; }
  const std::string& Location() const { return location_; }

  static bool IsPostgresUrl(const std::string& location);
  // Creates the SQLite file if needed (used by the sample-data generator).
  static std::unique_ptr<SqlConnection> CreateSqlite(const std::string& path);

 private:
  SqlConnection(const std::string& location, bool createIfMissing);
  std::string location_;
  QString connectionName_;
  bool isPostgres_ = false;
};

}  // namespace qr::data
