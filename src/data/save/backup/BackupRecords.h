#pragma once

#include "data/protocol/ProtoBase.h"

// The records in which the save travels to and from the game server.
namespace Core::Data {

// Bytes that travel as Base64. They are decoded on demand, so that one bad entry does not spoil a whole backup.
class Blob {
 public:
  Blob() = default;
  Blob(std::string_view bytes);
  // Throws when the text was no Base64.
  std::string Bytes() const;

 private:
  friend struct engine::TextCodec<Blob>;
  std::string base64_;
};

}  // namespace Core::Data

template <>
struct engine::TextCodec<Core::Data::Blob> {
  static Core::Data::Blob Parse(std::string_view text);
  static std::string Print(const Core::Data::Blob& blob) { return blob.base64_; }
};

namespace Core::Data {

// One section.
struct DBInfo {
  static void Describe(engine::Type<DBInfo>& type);

  std::string key;
  std::string name;  // of its class
  int64_t time = 0;
  std::optional<Blob> data;
};

struct DBTime {
  static void Describe(engine::Type<DBTime>& type);

  std::string name;  // a section's key
  int64_t time = 0;
};

// The backup document.
struct C_UploadDB : Korvel::Request<C_UploadDB> {
  static void Describe(engine::Type<C_UploadDB>& type);

  Korvel::ProtoText uId;
  engine::List<DBInfo> tables;
};

struct C_DownLoadDB : Korvel::Request<C_DownLoadDB> {
  static void Describe(engine::Type<C_DownLoadDB>& type);

  Korvel::ProtoText uId;
  Korvel::ProtoText name;
  int64_t time = 0;
};

struct C_DownLoadDBList : Korvel::Request<C_DownLoadDBList> {
  static void Describe(engine::Type<C_DownLoadDBList>& type);

  Korvel::ProtoText uId;
  engine::List<DBTime> tables;
};

struct S_DownloadDB : Korvel::Message<S_DownloadDB, Korvel::S_ProtoBase> {
  static void Describe(engine::Type<S_DownloadDB>& type);

  engine::List<DBInfo> tables;
};

}  // namespace Core::Data
