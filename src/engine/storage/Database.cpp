/*
 * Wraps SQLite connections and prepared statements so that they are released automatically and
 * failed calls become exceptions. Query prepares a statement and binds its values in order; the
 * caller then alternates Step with column reads. Run does the same for statements whose rows do
 * not matter, and Transaction groups such calls into one unit.
 */
#include "engine/storage/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

void Check(int code, sqlite3* connection) {
  if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection));
}

// SQLite would let everyone read a file that it creates; the log files beside it copy its permissions.
void CreateForOwner(const std::filesystem::path& file) {
  // O_EXCL leaves an existing file alone. A failure here is not reported, because opening the
  // connection without SQLITE_OPEN_CREATE then fails if there is still no file.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

std::string UriOf(const std::filesystem::path& file, Database::Access access) {
  std::string uri = "file://";
  for (const char c : std::filesystem::absolute(file).string()) {
    uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02x}", int{c}) : std::string(1, c);
  }
  return access == Database::Access::Snapshot ? uri + "?immutable=1" : uri;
}

}  // namespace

bool DatabaseError::IsDamage() const {
  // Our statements are fixed, so a plain error means that the file lacks a table or column.
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR || code_ == SQLITE_TOOBIG;
}

Statement::Statement(sqlite3* connection, std::string_view sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr), connection);
  statement_.reset(statement);
}

void Statement::Bind(int64_t value) {
  // SQLite numbers parameters from 1, hence the increment before use.
  Check(sqlite3_bind_int64(statement_.get(), ++bound_, value), sqlite3_db_handle(statement_.get()));
}

void Statement::Bind(std::string_view value) {
  const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since the statement that Query returns can
  // outlive its arguments.
  Check(sqlite3_bind_text64(statement_.get(), ++bound_, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        sqlite3_db_handle(statement_.get()));
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code, sqlite3_db_handle(statement_.get()));
  return code == SQLITE_ROW;
}

int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string Statement::Text(int column) const {
  // The pointer is null for NULL and for an empty blob. Taking the length separately keeps any NUL
  // bytes inside the value.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file, Access access) : connection_(nullptr, sqlite3_close_v2) {
  const bool writes = access == Access::ReadWrite;
  if (writes) CreateForOwner(file);
  sqlite3* connection = nullptr;
  const int mode = writes ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  const int code = sqlite3_open_v2(UriOf(file, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
  // SQLite usually hands back a connection even when opening fails, so it is owned before Check
  // can throw.
  connection_.reset(connection);
  Check(code, connection);
  if (writes) {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
  }
}

void Database::Transaction(const std::function<void()>& changes) {
  // Takes the write lock at once, so a locked file fails before any change is made. Transactions
  // cannot be nested: an inner BEGIN throws and the outer one rolls back.
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // After some failures SQLite has rolled back already, so the result says nothing.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

int64_t Database::LastInsertedRow() const { return sqlite3_last_insert_rowid(connection_.get()); }

}  // namespace engine
