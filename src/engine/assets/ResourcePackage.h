#pragma once

#include <filesystem>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Type.h"

namespace engine {

// How an operation on a package ended.
struct PackageResult {
  bool succeeded = true;
  std::string text;  // the answer, or the error
};

// The files of one version of a package. A server offers "<package>.version", which holds the newest version,
// "<package>_<version>.json", which is this record, and each listed file.
struct PackageManifest {
  struct File {
    static void Describe(Type<File>& type);
    std::string name;      // its path below the content folder
    std::string checksum;  // SHA-256, in hexadecimal
  };

  static void Describe(Type<PackageManifest>& type);
  List<File> files;
};

// What a package needs to know to update itself from a server.
struct PackageHost {
  // Whether the program shipped with this very file.
  Delegate<bool(const std::string& name, const std::string& checksum)> isBuiltIn;
  Delegate<std::string(const std::string& name)> mainUrl;
  Delegate<std::string(const std::string& name)> fallbackUrl;
};

// Fetches the files that a manifest lists and the device lacks. A file is stored only when its checksum is right.
class PackageDownloader {
 public:
  struct Limits {
    int concurrent = 1;
    int retries = 0;  // they alternate between the fallback and the main address
    int timeoutSeconds = 0;
  };

  PackageDownloader(PackageHost host, std::filesystem::path folder, List<PackageManifest::File> files, Limits limits);

  int FileCount() const;
  Task<PackageResult> Download() const;

 private:
  struct Job;
  static Task<PackageResult> Run(Shared<Job> job);
  static Routine Work(Shared<Job> job);

  Shared<Job> job_;
};

// A named set of assets: the built-in content and, when hosted, the newer files that were downloaded over it.
class ResourcePackage {
 public:
  static ResourcePackage& GetOrCreate(const std::string& name);
  static Ptr<ResourcePackage> Find(std::string_view name);
  static void UnloadUnusedInAll();

  explicit ResourcePackage(std::string name) : name_(std::move(name)) {}

  // From now on this package's assets are those of `AssetPackage::Default`.
  void MakeDefault() { isDefault_ = true; }
  AssetPackage& Assets() { return isDefault_ ? AssetPackage::Default() : assets_; }

  // Ends on the next frame. Without a host the package is offline.
  Task<PackageResult> Initialize(std::optional<PackageHost> host);
  Task<PackageResult> RequestVersion(bool appendTimeTicks, int timeoutSeconds);
  Task<PackageResult> UpdateManifest(std::string version, int timeoutSeconds);
  // Makes the present manifest the one that the next run starts with.
  void SaveVersion() const;
  PackageDownloader CreateDownloader(PackageDownloader::Limits limits) const;

 private:
  std::filesystem::path Folder() const;
  Task<PackageResult> FetchFromEither(std::string file, std::string query, int timeoutSeconds);

  std::string name_;
  bool isDefault_ = false;
  AssetPackage assets_;
  std::optional<PackageHost> host_;
  PackageManifest manifest_;
};

}  // namespace engine
