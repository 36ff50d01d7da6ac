/*
 * Carries transfers over HTTP and HTTPS with one curl multi handle, driven without blocking by
 * calls of Update. Start wraps a transfer in a Connection, which sets up an easy handle and joins
 * it to the multi handle. Update drops the connections whose transfer has ended or is gone, lets
 * curl move bytes, and passes finished ones to Finish. Body bytes gather in the connection and
 * reach the transfer only there, so a broken transfer hands over no partial body.
 */
#include <curl/curl.h>

#include <list>
#include <new>

#include "engine/web/Transport.h"

namespace engine {
namespace {

// This is 67,108,864 bytes, or 64 MiB, for one answer, which is held in memory as a whole.
constexpr size_t kMaxAnswerBytes = 64 << 20;
constexpr long kMaxRedirects = 8;

// One transfer as curl sees it, attached to the multi handle for as long as it lives.
class Connection {
 public:
  Connection(CURLM* multi, const std::shared_ptr<Transfer>& transfer)
      : multi_(multi), easy_(curl_easy_init()), transfer_(transfer) {
    if (!easy_) throw std::bad_alloc();
    curl_easy_setopt(easy_, CURLOPT_URL, transfer->request.url.c_str());
    // Addresses also come from servers' answers, and must not reach local files.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Curl also takes 0 as no time-out, so the value needs no special case.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(transfer->timeoutSeconds));
    // Keeps curl from using signals for time-outs, which does not go well with several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request would wait for its name lookup to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Connection::Receive);
    // Curl keeps this address here and as the private pointer, so a connection must never move:
    // copying is deleted, and a std::list leaves its elements in place.
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    AttachBody(transfer->request);
    curl_multi_add_handle(multi_, easy_);
  }
  ~Connection() {
    // The easy handle must leave the multi handle before it is cleaned up, and the header list
    // goes last because curl uses it without copying it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsOver() const { return transfer_.expired() || transfer_.lock()->IsDone(); }

  // A failure within curl, such as a time-out or a refusal by Receive, becomes a connection error.
  // Any HTTP status counts as an answer, so a 404 goes to Answer, which sorts it out. A transfer
  // that ended meanwhile keeps its outcome.
  void Finish(CURLcode code) {
    if (IsOver()) return;
    if (code != CURLE_OK) return transfer_.lock()->Fail(WebResult::ConnectionError, curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    transfer_.lock()->Answer(static_cast<int>(status), std::move(answer_));
  }

 private:
  void AttachBody(const HttpRequest& request) {
    if (request.method == "GET" && request.body.empty()) return;
    // The size must be set before the body: curl copies that many bytes at once, and without it
    // would stop at the first zero byte.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // Setting a body makes curl send a POST, so any other method, even a GET with a body, has to
    // put its own word in the request line.
    if (request.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    headers_ = curl_slist_append(headers_, ("Content-Type: " + request.contentType).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* connection) {
    std::string& answer = static_cast<Connection*>(connection)->answer_;
    // Any return value other than `count` makes curl end the transfer with an error. An answer of
    // exactly the limit still passes.
    if (answer.size() + count > kMaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    answer.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::weak_ptr<Transfer> transfer_;
  std::string answer_;
};

// Sends requests over the network, polled from the main thread.
class CurlTransport : public Transport {
 public:
  CurlTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~CurlTransport() override {
    // Each connection takes itself off the multi handle as it goes, so they must go while that
    // handle exists; left to the member's own destruction, they would go too late.
    connections_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Start(const std::shared_ptr<Transfer>& transfer) override { connections_.emplace_back(multi_, transfer); }

  void Update() override {
    // Done before curl runs, so that an aborted request moves no more bytes. Those that finish
    // below are removed by the next Update.
    connections_.remove_if([](const Connection& connection) { return connection.IsOver(); });
    if (connections_.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      Connection* connection = nullptr;
      // Gives back the `this` that the constructor stored, which leads from curl's handle to the
      // connection.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
      connection->Finish(message->data.result);
    }
  }

 private:
  CURLM* multi_;
  std::list<Connection> connections_;
};

}  // namespace

std::unique_ptr<Transport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace engine
