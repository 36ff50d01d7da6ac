/*
 * Brings a named package's files up to date from a server and mounts them over the built-in
 * content. The calls build on one another: Initialize sets the host and mounts what an earlier run
 * stored, RequestVersion asks for a version, UpdateManifest puts that version's manifest in
 * memory, CreateDownloader compares it with the disk, and Download fetches what differs.
 * SaveVersion then writes the manifest, without which the next Initialize does not mount the
 * downloaded folder. The manifest in memory is the state that these steps share.
 */
#include "engine/assets/ResourcePackage.h"

#include <fstream>

#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/Clock.h"
#include "engine/services/Crypto.h"
#include "engine/services/DataFolder.h"
#include "engine/web/WebRequest.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr std::string_view kManifestFile = "manifest.json";
constexpr std::string_view kFilesFolder = "files";

struct Packages {
  std::map<std::string, ResourcePackage, std::less<>> byName;
};

PackageResult Failure(std::string error) { return {false, std::move(error)}; }

// The address is taken by value because a coroutine outlives the caller's expression; the lambda
// may refer to the request, which lives in the coroutine's frame across the wait.
Task<PackageResult> Fetch(std::string url, int timeoutSeconds) {
  WebRequest request = WebRequest::Get(url);
  request.SetTimeout(timeoutSeconds);
  request.Send();
  co_await WaitUntil([&request] { return request.IsDone(); });
  if (request.Result() != WebResult::Success) co_return Failure(url + ": " + request.Error());
  co_return PackageResult{true, request.Text()};
}

// A plain text comparison, so the manifest must write its checksums in the same letter case as
// Crypto::ToHex.
bool Matches(std::string_view bytes, const PackageManifest::File& file) {
  return Crypto::ToHex(Crypto::Sha256(bytes)) == file.checksum;
}

// Through a temporary file, so that a stop halfway leaves no half file.
bool Store(const fs::path& file, std::string_view bytes) {
  // An error in creating the folder is not tested by itself, since opening the partial file then
  // fails. The flush comes before the stream is tested, so a full disk counts as a failure, and
  // the stream is closed by the time of the rename.
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path partial = file.string() + ".part";
  if (!(std::ofstream(partial, std::ios::binary) << bytes << std::flush)) return false;
  fs::rename(partial, file, error);
  return !error;
}

// The names come from a server, and must not lead out of the package's folder.
PackageManifest ParseManifest(std::string_view json) {
  auto manifest = FromJson<PackageManifest>(json);
  for (const PackageManifest::File& file : manifest.files) {
    const fs::path path = file.name;
    // The test compares whole path components: "a/../b" is refused, "a..b" is not. One bad name
    // refuses the entire manifest.
    if (path.empty() || path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end()) {
      throw Error(fmt::format("the manifest names a file outside the package: {}", file.name));
    }
  }
  return manifest;
}

}  // namespace

void PackageManifest::File::Describe(Type<File>& type) {
  type.Field("name", &File::name).Field("checksum", &File::checksum);
}

void PackageManifest::Describe(Type<PackageManifest>& type) { type.Field("files", &PackageManifest::files); }

// Shared by the downloader, Run and all workers, so it lives as long as the last of them. The
// result starts as a success and is only ever overwritten by failures; next is the index of the
// first file that no worker has taken.
struct PackageDownloader::Job {
  PackageHost host;
  fs::path folder;
  List<PackageManifest::File> files;
  Limits limits;
  int next = 0;
  PackageResult result;
};

PackageDownloader::PackageDownloader(PackageHost host, fs::path folder, List<PackageManifest::File> files,
                                     Limits limits)
    : job_(MakeShared<Job>(std::move(host), std::move(folder), std::move(files), limits)) {}

int PackageDownloader::FileCount() const { return job_->files.Count(); }

Task<PackageResult> PackageDownloader::Download() const { return Run(job_); }

Task<PackageResult> PackageDownloader::Run(Shared<Job> job) {
  List<RoutineHandle> workers;
  for (int i = 0; i < job->limits.concurrent; ++i) workers.push_back(StartRoutine(Work(job)));
  // All workers are awaited even after a failure, because the others may still be storing a file.
  // The folder is mounted only if none failed; files stored before a failure stay on disk, and a
  // later CreateDownloader leaves them out when their checksums match.
  for (const RoutineHandle& worker : workers) co_await WaitFor(worker);
  if (job->result.succeeded) Content::Mount(job->folder);
  co_return job->result;
}

Routine PackageDownloader::Work(Shared<Job> job) {
  // A failure in one worker keeps the others from taking further files. There is no wait between
  // the test of next and its increment, so workers that take turns on one thread never take the
  // same file.
  while (job->result.succeeded && job->next < job->files.Count()) {
    const PackageManifest::File& file = job->files[job->next++];
    PackageResult answer = Failure({});
    // The first try is not counted as a retry: with retries = 2 the order is main, fallback, main,
    // and with 0 it is main alone. A wrong checksum uses up a try just as a network error does.
    for (int attempt = 0; attempt <= job->limits.retries && !answer.succeeded; ++attempt) {
      const std::string url = attempt % 2 == 0 ? job->host.mainUrl(file.name) : job->host.fallbackUrl(file.name);
      answer = co_await Fetch(url, job->limits.timeoutSeconds);
      if (answer.succeeded && !Matches(answer.text, file)) answer = Failure(url + ": wrong checksum");
    }
    if (answer.succeeded && !Store(job->folder / file.name, answer.text))
      answer = Failure(file.name + ": cannot be stored");
    if (!answer.succeeded) job->result = answer;
  }
}

ResourcePackage& ResourcePackage::GetOrCreate(const std::string& name) {
  // An existing package is left as it is, and references to it stay good when others are added,
  // since a map does not move its elements.
  return PerRun<Packages>().byName.try_emplace(name, name).first->second;
}

Ptr<ResourcePackage> ResourcePackage::Find(std::string_view name) {
  auto& packages = PerRun<Packages>().byName;
  const auto found = packages.find(name);
  return found == packages.end() ? nullptr : &found->second;
}

void ResourcePackage::UnloadUnusedInAll() {
  for (auto& [name, package] : PerRun<Packages>().byName) package.Assets().UnloadUnused();
}

fs::path ResourcePackage::Folder() const { return DataFolder::Path() / "packages" / name_; }

Task<PackageResult> ResourcePackage::Initialize(std::optional<PackageHost> host) {
  co_await NextFrame();
  if (!fs::is_directory(Content::Root())) co_return Failure("there is no folder " + Content::Root().string());
  host_ = std::move(host);
  // An offline package ignores what was downloaded earlier. The manifest is parsed before the
  // folder is mounted, so a malformed one leaves the built-in files in use, and the result is
  // still a success.
  if (host_ && fs::exists(Folder() / kManifestFile)) {
    try {
      manifest_ = ParseManifest(Content::Read(Folder() / kManifestFile));
      Content::Mount(Folder() / kFilesFolder);
    } catch (const Error& error) {
      Log::Warning("package {} starts from its built-in files: {}", name_, error.what());
    }
  }
  co_return PackageResult();
}

Task<PackageResult> ResourcePackage::FetchFromEither(std::string file, std::string query, int timeoutSeconds) {
  if (!host_) co_return Failure(name_ + " is offline");
  PackageResult answer = co_await Fetch(host_->mainUrl(file) + query, timeoutSeconds);
  // When both addresses fail, the caller sees the fallback's error.
  if (!answer.succeeded) answer = co_await Fetch(host_->fallbackUrl(file) + query, timeoutSeconds);
  co_return answer;
}

Task<PackageResult> ResourcePackage::RequestVersion(bool appendTimeTicks, int timeoutSeconds) {
  // With the ticks the address changes from call to call, so a cache that goes by address has no
  // old answer to give.
  const std::string query = appendTimeTicks ? fmt::format("?{}", Clock::UtcNow().Ticks()) : "";
  PackageResult answer = co_await FetchFromEither(name_ + ".version", query, timeoutSeconds);
  if (!answer.succeeded) co_return answer;
  const auto words = SplitWords(answer.text);
  if (words.size() != 1) co_return Failure("the server's answer is no version");
  co_return PackageResult{true, std::string(words.front())};
}

Task<PackageResult> ResourcePackage::UpdateManifest(std::string version, int timeoutSeconds) {
  const PackageResult answer = co_await FetchFromEither(name_ + "_" + version + ".json", "", timeoutSeconds);
  if (!answer.succeeded) co_return answer;
  try {
    // Parsing throws before the assignment, so a malformed answer leaves the former manifest in
    // place.
    manifest_ = ParseManifest(answer.text);
  } catch (const Error& error) {
    co_return Failure(error.what());
  }
  co_return PackageResult();
}

// Does not check that the listed files have arrived, so it belongs after a successful Download.
void ResourcePackage::SaveVersion() const {
  if (!Store(Folder() / kManifestFile, ToJson(manifest_))) Log::Error("the manifest of {} cannot be stored", name_);
}

PackageDownloader ResourcePackage::CreateDownloader(PackageDownloader::Limits limits) const {
  const fs::path folder = Folder() / kFilesFolder;
  const auto isLacking = [&](const PackageManifest::File& file) {
    // A stored copy is judged by its checksum alone, even if the built-in file is right, because
    // the downloaded folder lies over the built-in content.
    if (fs::exists(folder / file.name)) return !Matches(Content::Read(folder / file.name), file);
    return !host_->isBuiltIn(file.name, file.checksum);
  };
  return {host_.value_or(PackageHost()), folder, manifest_.files.Where(isLacking), limits};
}

}  // namespace engine
