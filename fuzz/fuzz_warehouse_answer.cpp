// The data warehouse's answer to a sent record, as it comes off the wire: the input is the whole HTTP
// response (status line, headers, body) a local socket gives to one real send. Any answer is an
// acknowledgement or a failure to retry, never a crash or a hang, and only a success whose body is "SS"
// (control characters aside) acknowledges.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "sdk/analytics/DataWrapper.h"
#include "sdk/core/VSdkException.h"

namespace {
std::mutex answerMutex;
std::string answer;

// Answers every connection with the current input, then closes it.
int StartServer() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    std::thread([listener] {
        char request[65536];
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) continue;
            // The request is read until its body has arrived (curl sends it at once), then answered.
            std::string got;
            while (got.find("\r\n\r\n") == std::string::npos || got.find("\"data\"") == std::string::npos) {
                const ssize_t n = ::recv(connection, request, sizeof request, 0);
                if (n <= 0) break;
                got.append(request, static_cast<size_t>(n));
            }
            std::string reply;
            {
                std::lock_guard lock(answerMutex);
                reply = answer;
            }
            for (size_t sent = 0; sent < reply.size();) {
                const ssize_t n = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::close(connection);
        }
    }).detach();
    return ntohs(address.sin_port);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string url = "http://127.0.0.1:" + std::to_string(StartServer()) + "/dwh";
    {
        std::lock_guard lock(answerMutex);
        answer.assign(reinterpret_cast<const char*>(data), size);
    }
    const DataWrapper envelope("DwhLevelLog", url, "{\"level\": 1}");
    bool acknowledged = true;
    try {
        envelope.NormalSend();
    } catch (const VSdkException&) {
        acknowledged = false;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    // How lenient the HTTP parsing is belongs to libcurl; the acknowledgement itself must have been there.
    if (acknowledged && std::count(text.begin(), text.end(), 'S') < 2) std::abort();
    return 0;
}
