/*
 * Binds a listener to a port the system picks on the loopback address and starts an acceptor
 * thread. Each accepted connection gets its own thread running Answer, which looks the request
 * path up in the answer table under the mutex and adds the path to the request log. Tests register
 * answers with Serve, build addresses with Url and read the log with Requested, and they can do so
 * while connections are being served. The destructor closes the listener, which makes accept fail
 * and ends the acceptor, then joins every connection thread.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the transfer tests: answers each path from a table,
// can trickle a body slowly, and records the paths it was asked for.
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct LoopbackAnswer {
    std::string head;                // status line and headers, without the closing blank line
    std::string body;
    int trickleMs = 0;               // > 0: the body goes out 64 bytes at a time with this pause
};

class LoopbackServer {
public:
    LoopbackServer() {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        int size = sizeof(address);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        ::listen(listener, 8);
        acceptor = std::thread([this] { Accept(); });
    }
    ~LoopbackServer() {
        // Set before the listener closes, so a trickling Answer stops between chunks and the joins
        // below do not wait for the whole body.
        stopping = true;
        ::closesocket(listener);
        // The acceptor is joined before the connection threads because it is the only thread that
        // adds to connections.
        acceptor.join();
        for (auto& t : connections) t.join();
        ::WSACleanup();
    }

    void Serve(const std::string& path, LoopbackAnswer answer) {
        std::lock_guard<std::mutex> lock(mutex);
        // A second answer for the same path replaces the first.
        answers[path] = std::move(answer);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<std::string> Requested() {
        std::lock_guard<std::mutex> lock(mutex);
        return requested;
    }

    static LoopbackAnswer Ok(const std::string& body) {
        // The head has no closing blank line because Answer appends it.
        return {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close", body};
    }

private:
    void Accept() {
        for (;;) {
            SOCKET client = ::accept(listener, nullptr, nullptr);
            if (client == INVALID_SOCKET) return;
            connections.emplace_back([this, client] { Answer(client); });
        }
    }

    void Answer(SOCKET client) {
        std::string request;
        char buffer[2048];
        // Reads until the end of the headers, or until the peer closes or fails; any request body
        // is left unread.
        while (request.find("\r\n\r\n") == std::string::npos) {
            int got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, got);
        }
        size_t start = request.find(' ') + 1;
        // The path is the text between the first and second blank of the request line, so GET
        // /v.xml HTTP/1.1 gives /v.xml, and a query string stays part of it.
        std::string path = request.substr(start, request.find(' ', start) - start);
        LoopbackAnswer answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close", "not found"};
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Every path is logged, unknown ones included, before the table is consulted.
            requested.push_back(path);
            auto found = answers.find(path);
            if (found != answers.end()) answer = found->second;
        }
        std::string head = answer.head + "\r\n\r\n";
        ::send(client, head.data(), static_cast<int>(head.size()), 0);
        if (answer.trickleMs <= 0) {
            ::send(client, answer.body.data(), static_cast<int>(answer.body.size()), 0);
        } else {
            for (size_t i = 0; i < answer.body.size() && !stopping; i += 64) {
                // A 150-byte body goes out as 64, 64 and 22 bytes, with a pause after each chunk.
                int size = static_cast<int>(std::min<size_t>(64, answer.body.size() - i));
                if (::send(client, answer.body.data() + i, size, 0) != size) break;
                ::Sleep(answer.trickleMs);
            }
        }
        ::shutdown(client, SD_SEND);
        ::closesocket(client);
    }

    SOCKET listener;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::vector<std::thread> connections;
    std::mutex mutex;
    std::map<std::string, LoopbackAnswer> answers;
    std::vector<std::string> requested;
};
