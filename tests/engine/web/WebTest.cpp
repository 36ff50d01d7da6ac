/*
 * Sends web requests first to a handler inside the process and then to a real local server, and
 * checks that both deliver their answers through Step. A request is created, sent and then polled
 * for its result, which may be text, a status or a kind of failure. No call may block the frame,
 * even while the server holds an answer back.
 */
#include "engine/web/Web.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "engine/web/WebRequest.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Holds characters with a meaning in form data, a space and a multi-byte character, so a missed
// encoding or decoding step changes the text.
constexpr const char* kAwkwardText = "a+b/c= &店";

struct EchoHandler : HttpHandler {
  HttpResponse Handle(const HttpRequest& request) override {
    ++calls;
    if (request.Path() != "/echo") return {404};
    // value() throws if there is no data field, which is how the failing request gets its status
    // 500 and its one logged fault.
    return {200, request.FormField("data").value()};
  }
  int calls = 0;
};

using WebTest = EngineTest;

TEST_F(WebTest, AHandlerAnswersInTheNextFrameUnlessTheRequestIsGone) {
  const auto handler = std::make_shared<EchoHandler>();
  Web::UseHandler(handler);
  WebRequest echo = WebRequest::Post("http://host:1/echo?x=1", {{"cmd", "c"}, {"data", kAwkwardText}});
  WebRequest unknown = WebRequest::Get("http://host/nothing");
  WebRequest failing = WebRequest::Get("http://host/echo");
  WebRequest aborted = WebRequest::Get("http://host/echo");
  for (WebRequest* request : {&echo, &unknown, &failing, &aborted}) request->Send();
  aborted.Abort();
  WebRequest::Get("http://host/dropped").Send();
  // Five were sent; the aborted one and the temporary, destroyed at the end of its statement, no
  // longer count.
  EXPECT_EQ(Web::InFlight(), 3);

  Step();
  EXPECT_EQ(echo.Text(), kAwkwardText);
  EXPECT_EQ(unknown.Result(), WebResult::ProtocolError);
  EXPECT_EQ(failing.Status(), 500);
  EXPECT_EQ(TakeFaults().Count(), 1);
  EXPECT_EQ(aborted.Result(), WebResult::ConnectionError);
  EXPECT_EQ(handler->calls, 3);
  EXPECT_EQ(Web::InFlight(), 0);
}

TEST_F(WebTest, TheNetworkAnswersFailsAndTimesOutWithoutBlocking) {
  httplib::Server server;
  std::promise<void> release;
  server.Post("/echo", [](const auto& request, auto& response) { response.body = request.get_param_value("data"); });
  server.Get("/slow", [&](const auto&, auto&) { release.get_future().wait(); });
  // Binding comes before the thread starts, so the port is known and open when the first request
  // is sent.
  const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  std::thread listener([&] { server.listen_after_bind(); });

  Web::UseNetwork();
  WebRequest echo = WebRequest::Post(host + "/echo", {{"data", kAwkwardText}});
  WebRequest unknown = WebRequest::Get(host + "/nothing");
  WebRequest slow = WebRequest::Get(host + "/slow");
  WebRequest localFile = WebRequest::Get("file:///etc/passwd");
  slow.SetTimeout(1);
  for (WebRequest* request : {&echo, &unknown, &slow, &localFile}) request->Send();
  Step();
  EXPECT_FALSE(slow.IsDone());
  // Results arrive during Step, so the loop has to keep stepping while it waits.
  while (Web::IsWaitingForNetwork()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
  }

  EXPECT_EQ(echo.Text(), kAwkwardText);
  EXPECT_EQ(unknown.Status(), 404);
  EXPECT_EQ(slow.Result(), WebResult::ConnectionError);
  EXPECT_EQ(localFile.Result(), WebResult::ConnectionError);

  Restart();  // closes the connections that the server would wait for
  // The /slow handler waits for this value; without it the server thread could not finish and join
  // would hang.
  release.set_value();
  server.stop();
  listener.join();
}

}  // namespace
}  // namespace engine
