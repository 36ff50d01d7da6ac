/*
 * Implements a request as the owner of a shared Transfer: the setters fill it before Send, a
 * transport writes the outcome through Answer or Fail, and the getters read it. Transports hold
 * only weak pointers, so destroying the request is enough to make them drop it.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/web/Transport.h"
#include "engine/web/Web.h"

namespace engine {

void Transfer::Answer(int answerStatus, std::string answerBody) {
  constexpr int kFirstErrorStatus = 400;
  status = answerStatus;
  body = std::move(answerBody);
  result = WebResult::Success;
  // Status and body stay readable after a protocol error: a 404 keeps its page and gets the error
  // "HTTP status 404", while 399 is still a success.
  if (status >= kFirstErrorStatus) Fail(WebResult::ProtocolError, "HTTP status " + std::to_string(status));
}

// Overwrites whatever outcome is there. FailProcessing needs this to turn a success into a
// failure; callers that must keep an earlier outcome check for it first, as Abort does.
void Transfer::Fail(WebResult failure, std::string reason) {
  result = failure;
  error = std::move(reason);
}

WebRequest WebRequest::Get(std::string url) { return WebRequest({.url = std::move(url)}); }

WebRequest WebRequest::Post(std::string url, const Form& form) {
  return WebRequest({"POST", std::move(url), "application/x-www-form-urlencoded", EncodeForm(form)});
}

WebRequest::WebRequest(HttpRequest request) : transfer_(std::make_shared<Transfer>(std::move(request))) {}

void WebRequest::SetTimeout(int seconds) { transfer_->timeoutSeconds = std::max(seconds, 0); }

void WebRequest::SetBody(std::string bytes, std::string contentType) {
  transfer_->request.body = std::move(bytes);
  transfer_->request.contentType = std::move(contentType);
}

void WebRequest::Send() {
  // Throws before the transfer is handed over again, so a request already under way goes on
  // undisturbed.
  if (std::exchange(transfer_->isSent, true)) throw std::logic_error("The request to " + Url() + " was sent before");
  Web::Start(transfer_);
}

void WebRequest::Abort() {
  if (!IsDone()) transfer_->Fail(WebResult::ConnectionError, "Request aborted");
}

void WebRequest::FailProcessing(std::string error) {
  transfer_->Fail(WebResult::DataProcessingError, std::move(error));
}

const std::string& WebRequest::Url() const { return transfer_->request.url; }
WebResult WebRequest::Result() const { return transfer_->result; }
const std::string& WebRequest::Error() const { return transfer_->error; }
int WebRequest::Status() const { return transfer_->status; }
const std::string& WebRequest::Text() const { return transfer_->body; }

}  // namespace engine
