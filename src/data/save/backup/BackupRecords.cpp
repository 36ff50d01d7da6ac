/*
 * Moves backup records between members and protocol fields. Each Describe binds wire names to
 * members, and section bytes rest inside a Blob as Base64 text. The Blob constructor encodes raw
 * bytes, the text codec passes the stored text through unchanged, and Bytes does the decoding.
 */
#include "data/save/backup/BackupRecords.h"

#include "engine/services/Crypto.h"

Core::Data::Blob engine::TextCodec<Core::Data::Blob>::Parse(std::string_view text) {
  Core::Data::Blob blob;
  // Set directly, because the constructor would take the text for raw bytes and encode it a second
  // time. Nothing is checked here, so malformed text is kept until Bytes throws on it.
  blob.base64_ = text;
  return blob;
}

namespace Core::Data {

Blob::Blob(std::string_view bytes) : base64_(engine::Crypto::ToBase64(bytes)) {}

std::string Blob::Bytes() const {
  if (auto bytes = engine::Crypto::FromBase64(base64_)) return *std::move(bytes);
  throw std::invalid_argument("the data is no Base64");
}

void DBInfo::Describe(engine::Type<DBInfo>& type) {
  type.Field("key", &DBInfo::key)
      .Field("name", &DBInfo::name)
      .Field("time", &DBInfo::time)
      .Field("data", &DBInfo::data);
}

void DBTime::Describe(engine::Type<DBTime>& type) { type.Field("name", &DBTime::name).Field("time", &DBTime::time); }

void C_UploadDB::Describe(engine::Type<C_UploadDB>& type) {
  type.Field("uId", &C_UploadDB::uId).Field("tables", &C_UploadDB::tables).Base<ReqProtoBase>();
}

void C_DownLoadDB::Describe(engine::Type<C_DownLoadDB>& type) {
  type.Field("uId", &C_DownLoadDB::uId)
      .Field("name", &C_DownLoadDB::name)
      .Field("time", &C_DownLoadDB::time)
      .Base<ReqProtoBase>();
}

void C_DownLoadDBList::Describe(engine::Type<C_DownLoadDBList>& type) {
  type.Field("uId", &C_DownLoadDBList::uId).Field("tables", &C_DownLoadDBList::tables).Base<ReqProtoBase>();
}

void S_DownloadDB::Describe(engine::Type<S_DownloadDB>& type) {
  type.Field("tables", &S_DownloadDB::tables).Base<ProtoBase>();
}

}  // namespace Core::Data
