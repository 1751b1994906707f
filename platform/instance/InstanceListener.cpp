// Sections: the shared state; the listener's thread (accepting, reading within the budget);
// delivery on the GUI thread; the listener object.
#include "platform/instance/InstanceListener.h"

#include "platform/instance/InstanceSocket.h"
#include "platform/kernel/Conversion.h"
#include "platform/kernel/DebugOutput.h"
#include "platform/window/OtherThreads.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform::instance {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 8;
// How long accepting rests after the system had no descriptor to spare.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

// The listener of this process; there is one at most.
bool listening = false;

// A debug line, written on the GUI thread, which owns the debug output.
void Trace(std::string line) {
    window::CallFromOtherThread(
        [line = std::move(line)] { OutputDebugStringW(kernel::FromUtf8(line).c_str()); });
}

bool IsSameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof(peer) && peer.uid == getuid();
}

int MakeListeningSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // The caller holds the instance mutex, so a socket left at the path is a crashed
    // instance's.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(fd, kBacklog) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Tells a peer of this user, which the pending limit keeps out, to ask again, and closes
// the connection; the few bytes fit a fresh socket's buffer, so the send never waits.
void Refuse(int connection) {
    if (IsSameUser(connection)) {
        instance::Answer busy{kBusyMagic, 0};
        send(connection, &busy, sizeof(busy), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    close(connection);
}

// A connection whose request is still arriving.
struct Reading {
    int fd;
    Clock::time_point deadline;
    Request request{};
    std::size_t got = 0;
};

enum class Progress { Waiting, Complete, Failed };

Progress ReadMore(Reading& reading) {
    auto* bytes = reinterpret_cast<char*>(&reading.request);
    for (;;) {
        ssize_t got =
            recv(reading.fd, bytes + reading.got, sizeof(Request) - reading.got, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return Progress::Waiting;
        }
        if (got <= 0) {
            return Progress::Failed;
        }
        reading.got += static_cast<std::size_t>(got);
        if (reading.got == sizeof(Request)) {
            return Progress::Complete;
        }
    }
}

} // namespace

// ---- The shared state

// What the listener object, its thread and the deliveries queued on the GUI thread share.
// A delivery holds it weakly: one that comes after the listener is gone does nothing.
struct InstanceListener::State {
    int socket = -1;
    int stopRead = -1;
    int stopWrite = -1;
    std::string path;
    std::u16string windowClass;
    std::vector<UINT> messages;
    ListenerLimits limits;
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    struct Ready {
        int fd;
        UINT message;
    };
    std::deque<Ready> ready;
    std::size_t open = 0;
    std::size_t handedOver = 0;

    void Serve(const std::weak_ptr<State>& self);
    bool AcceptAll(std::vector<Reading>& reading);
    void Finish(Reading& reading, const std::weak_ptr<State>& self);
    void Close(int fd);
    bool Accepts(const Request& request) const;

    void DeliverReady();
    LRESULT Deliver(UINT message) const;
};

// ---- The listener's thread

// Sleeps in poll on the socket, the stop pipe and the connections being read, until one of
// them has something or the earliest budget runs out. While the system has no descriptor
// to spare, the socket stays readable and accepting fails; it is left out for a moment
// then, instead of being tried again at once and for ever.
void InstanceListener::State::Serve(const std::weak_ptr<State>& self) {
    std::vector<Reading> reading;
    std::optional<Clock::time_point> acceptAgain;
    for (;;) {
        if (acceptAgain && Clock::now() >= *acceptAgain) {
            acceptAgain.reset();
        }
        std::vector<pollfd> waiting{{stopRead, POLLIN, 0}, {acceptAgain ? -1 : socket, POLLIN, 0}};
        std::optional<Clock::time_point> wake = acceptAgain;
        for (const Reading& connection : reading) {
            waiting.push_back(pollfd{connection.fd, POLLIN, 0});
            wake = wake ? std::min(*wake, connection.deadline) : connection.deadline;
        }
        int timeout = -1;
        if (wake) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - Clock::now());
            timeout = static_cast<int>(std::max<long long>(left.count(), 0));
        }
        if (poll(waiting.data(), waiting.size(), timeout) < 0 && errno != EINTR) {
            Trace(std::string("the instance listener stopped: ") + std::strerror(errno));
            break;
        }
        if (waiting[0].revents != 0) {
            break;
        }
        // The budget goes first: a request that completes late is dropped all the same.
        Clock::time_point now = Clock::now();
        for (std::size_t i = 0; i < reading.size(); ++i) {
            Progress progress = now >= reading[i].deadline    ? Progress::Failed
                                : waiting[i + 2].revents != 0 ? ReadMore(reading[i])
                                                              : Progress::Waiting;
            if (progress == Progress::Waiting) {
                continue;
            }
            if (progress == Progress::Complete) {
                Finish(reading[i], self);
            } else {
                Close(reading[i].fd);
            }
            reading[i].fd = -1;
        }
        std::erase_if(reading, [](const Reading& connection) { return connection.fd < 0; });
        if (waiting[1].revents != 0 && !AcceptAll(reading)) {
            acceptAgain = Clock::now() + kAcceptPause;
        }
    }
    for (const Reading& connection : reading) {
        Close(connection.fd);
    }
}

// Takes every connection that waits; beyond the pending limit, or from another user, each
// is refused at once. False when accepting failed for want of resources.
bool InstanceListener::State::AcceptAll(std::vector<Reading>& reading) {
    for (;;) {
        int connection = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return true;
            }
            Trace(std::string("the instance listener cannot accept a connection now (") +
                  std::strerror(errno) + "); it tries again shortly");
            return false;
        }
        bool taken = false;
        if (IsSameUser(connection)) {
            std::lock_guard lock(mutex);
            if (open < limits.maxPending) {
                ++open;
                taken = true;
            }
        }
        if (!taken) {
            Refuse(connection);
            continue;
        }
        auto budget = std::chrono::milliseconds(limits.requestBudgetMs);
        reading.push_back(Reading{connection, Clock::now() + budget});
        changed.notify_all();
    }
}

// A whole request: one the listener delivers goes to the GUI thread, any other is refused.
void InstanceListener::State::Finish(Reading& reading, const std::weak_ptr<State>& self) {
    if (!Accepts(reading.request)) {
        Close(reading.fd);
        return;
    }
    {
        std::lock_guard lock(mutex);
        ready.push_back(Ready{reading.fd, reading.request.message});
    }
    window::CallFromOtherThread([self] {
        if (std::shared_ptr<State> state = self.lock()) {
            state->DeliverReady();
        }
    });
    // Counted once the GUI thread has the call, so that a test waiting for the count finds
    // the delivery in the GUI thread's next retrieval.
    {
        std::lock_guard lock(mutex);
        ++handedOver;
    }
    changed.notify_all();
}

void InstanceListener::State::Close(int fd) {
    close(fd);
    {
        std::lock_guard lock(mutex);
        --open;
    }
    changed.notify_all();
}

bool InstanceListener::State::Accepts(const Request& request) const {
    return request.magic == kRequestMagic &&
           std::find(messages.begin(), messages.end(), request.message) != messages.end();
}

// ---- Delivery on the GUI thread

// The answer is a few bytes on a fresh connection, so it fits the socket's buffer: the
// non-blocking send never waits, and a peer gone meanwhile just misses it.
void InstanceListener::State::DeliverReady() {
    std::deque<Ready> taken;
    {
        std::lock_guard lock(mutex);
        taken.swap(ready);
    }
    for (const Ready& request : taken) {
        instance::Answer answer{kAnswerMagic, Deliver(request.message)};
        WriteFully(request.fd, &answer, sizeof(answer));
        Close(request.fd);
    }
}

LRESULT InstanceListener::State::Deliver(UINT message) const {
    HWND window = FindWindowW(windowClass.c_str(), nullptr);
    if (window == nullptr) {
        return 0;
    }
    SetForegroundWindow(window);
    return SendMessageW(window, message, 0, 0);
}

// ---- The listener object

std::unique_ptr<InstanceListener> InstanceListener::Listen(std::u16string_view name,
                                                           std::u16string_view windowClass,
                                                           std::initializer_list<UINT> messages,
                                                           ListenerLimits limits) {
    std::optional<std::string> path = SocketPath(name);
    if (!path || listening) {
        return nullptr;
    }
    auto state = std::make_shared<State>();
    int stop[2];
    if (pipe2(stop, O_CLOEXEC | O_NONBLOCK) != 0) {
        return nullptr;
    }
    state->stopRead = stop[0];
    state->stopWrite = stop[1];
    state->socket = MakeListeningSocket(*path);
    state->path = *path;
    state->windowClass = windowClass;
    state->messages = messages;
    state->limits = limits;
    // The destructor closes what was made when the socket could not be.
    std::unique_ptr<InstanceListener> listener(new InstanceListener(state));
    if (state->socket < 0) {
        return nullptr;
    }
    listening = true;
    state->thread =
        std::thread([raw = state.get(), self = std::weak_ptr<State>(state)] { raw->Serve(self); });
    return listener;
}

InstanceListener::InstanceListener(std::shared_ptr<State> state) : state_(std::move(state)) {}

InstanceListener::~InstanceListener() {
    if (state_->thread.joinable()) {
        char stop = 1;
        ssize_t written = write(state_->stopWrite, &stop, 1);
        (void)written; // a full pipe already says stop
        state_->thread.join();
        listening = false;
    }
    for (const State::Ready& request : state_->ready) {
        close(request.fd);
    }
    if (state_->socket >= 0) {
        close(state_->socket);
        unlink(state_->path.c_str());
    }
    close(state_->stopRead);
    close(state_->stopWrite);
}

bool InstanceListener::WaitForHandedOver(std::size_t count, DWORD timeoutMs) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return state_->handedOver >= count; });
}

bool InstanceListener::WaitForOpenConnections(std::size_t count, DWORD timeoutMs) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return state_->open == count; });
}

} // namespace platform::instance
