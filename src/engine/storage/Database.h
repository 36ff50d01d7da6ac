#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // True when the file's contents are at fault, rather than the disk, its permissions or another program.
  bool IsDamage() const;

 private:
  int code_;
};

// A prepared SQL statement with its parameters bound, stepped through its rows. Columns count from 0.
class Statement {
 public:
  // Moves to the next row; false when there is none.
  bool Step();
  int64_t Integer(int column) const;
  // The column's bytes as they are; empty for NULL.
  std::string Text(int column) const;

 private:
  friend class Database;
  Statement(sqlite3* connection, std::string_view sql);
  void Bind(int64_t value);
  void Bind(std::string_view value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  int bound_ = 0;
};

// One connection to an SQLite file. Every failure throws DatabaseError.
class Database {
 public:
  enum class Access {
    // Creates a missing file, for its owner alone. Commits go to a write-ahead log and do not wait for the disk.
    ReadWrite,
    ReadOnly,
    // Reads a file that nobody else has open, without its log and without writing anything beside it.
    Snapshot,
  };

  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

  // Prepares one statement, with an integer or a text for each '?'.
  template <class... Values>
  Statement Query(std::string_view sql, const Values&... values) {
    Statement statement(connection_.get(), sql);
    (statement.Bind(values), ...);
    return statement;
  }
  // Runs one statement to its end.
  template <class... Values>
  void Run(std::string_view sql, const Values&... values) {
    Statement statement = Query(sql, values...);
    while (statement.Step()) {
    }
  }
  // Stores all that `changes` does, or none of it when it throws.
  void Transaction(const std::function<void()>& changes);
  int64_t LastInsertedRow() const;

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
