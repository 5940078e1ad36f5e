/*
 * Plays the game server on a loopback TCP socket, for one client at a time. A single serving
 * thread accepts connections, cuts the incoming bytes into frames, answers the known requests, and
 * then records each frame and passes it to the test's hook. Tests may meanwhile send frames,
 * change the settings or wait, on other threads. Two mutexes divide the work: m_mutex guards the
 * state, and m_sendMutex keeps frames whole and the descriptor open while it is written to. Where
 * both are needed, m_sendMutex is taken first.
 */
#include "tests/support/GameServerDouble.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace {

const uint32_t kVerify = 1;
const uint32_t kInitPlay = 11;
const uint32_t kQuitRoom = 12;
const uint32_t kPlayAction = 13;
const uint32_t kImReady = 14;
const uint32_t kHeartbeat = 115;
const uint32_t kTableInfo = 200;
const uint32_t kGameEvent = 201;
const uint32_t kReplyOffset = 100;

void putBigEndian(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

// The caller must make sure that four bytes are there. The cast to unsigned char matters: a byte
// such as 0xFF could otherwise widen to a negative number and fill the higher bits.
uint32_t readBigEndian(const std::string& in, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(in[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(in[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(in[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(in[at + 3]));
}

std::chrono::steady_clock::time_point deadlineAfter(int timeoutMs) {
    // The waits use a fixed end time, so being woken for some other change does not lengthen them.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
}

}  // namespace

GameServerDouble::GameServerDouble()
    : m_nListenFd(-1),
      m_nPort(0),
      m_bStop(false),
      m_nClientFd(-1),
      m_bClientClosed(false),
      m_nConnections(0),
      m_bCheckAccount(false),
      m_nUserId(0),
      m_nVerifiedUserId(0),
      m_bHasEnterTable(false),
      m_bPushTableOnEnter(true),
      m_nServerTime(0) {}

GameServerDouble::~GameServerDouble() {
    stop();
}

unsigned short GameServerDouble::start() {
    m_nListenFd = socket(AF_INET, SOCK_STREAM, 0);
    if (m_nListenFd < 0) {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname() then reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(m_nListenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_nListenFd, 4) != 0 ||
        getsockname(m_nListenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(m_nListenFd);
        m_nListenFd = -1;
        return 0;
    }
    m_nPort = ntohs(address.sin_port);
    m_bStop = false;
    m_thread = std::thread(&GameServerDouble::serve, this);
    return m_nPort;
}

void GameServerDouble::stop() {
    // The serving thread looks at this flag between polls of at most 10 ms, so an idle server ends
    // quickly. A hook that is still running has to return before the join does.
    m_bStop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    {
        // No serving thread is left to read the descriptors: close them here.
        std::lock_guard<std::mutex> sending(m_sendMutex);
        std::lock_guard<std::mutex> lock(m_mutex);
        dropClientLocked();
        closeRetiredLocked();
    }
    if (m_nListenFd >= 0) {
        close(m_nListenFd);
        m_nListenFd = -1;
    }
}

void GameServerDouble::setAccount(int userId, const std::string& sessionKey) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Until this is set, any verify request that can be parsed is accepted, whatever user and key
    // it names.
    m_bCheckAccount = true;
    m_nUserId = userId;
    m_strSessionKey = sessionKey;
}

void GameServerDouble::setReplyCode(uint32_t requestId, int retcode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyCodes[requestId] = retcode;
}

void GameServerDouble::setAutoReply(uint32_t requestId, bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_autoReplies[requestId] = on;
}

void GameServerDouble::setEnterTable(const SseTableInfo& table) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHasEnterTable = true;
    m_enterTable = table;
}

void GameServerDouble::setPushTableOnEnter(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPushTableOnEnter = on;
}

void GameServerDouble::setServerTime(int32_t seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nServerTime = seconds;
}

void GameServerDouble::setOnFrame(FrameHook hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onFrame = std::move(hook);
}

int32_t GameServerDouble::serverTime() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Zero means that no time was set, and the real clock is used.
    return m_nServerTime != 0 ? m_nServerTime : static_cast<int32_t>(std::time(nullptr));
}

int GameServerDouble::replyCode(uint32_t requestId, int otherwise) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_replyCodes.find(requestId);
    return found != m_replyCodes.end() ? found->second : otherwise;
}

bool GameServerDouble::autoReply(uint32_t requestId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_autoReplies.find(requestId);
    // Requests without an entry are answered; only an explicit false keeps the double silent.
    return found == m_autoReplies.end() || found->second;
}

void GameServerDouble::serve() {
    while (!m_bStop) {
        int clientFd;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            closeRetiredLocked();
            // A client that has hung up is left out of the poll. Its descriptor would report ready
            // every time, and the loop would spin without pause.
            clientFd = m_bClientClosed ? -1 : m_nClientFd;
        }
        pollfd waiters[2] = {{m_nListenFd, POLLIN, 0}, {clientFd, POLLIN, 0}};
        // The short timeout also lets the loop notice a stop, a retired descriptor or a changed
        // client without any traffic.
        int ready = poll(waiters, clientFd >= 0 ? 2 : 1, 10);
        if (ready <= 0) {
            continue;
        }
        if (waiters[0].revents & POLLIN) {
            acceptClient();
        } else if (clientFd >= 0 && waiters[1].revents != 0) {
            readClient(clientFd);
        }
    }
}

void GameServerDouble::acceptClient() {
    int fd = accept(m_nListenFd, nullptr, nullptr);
    if (fd < 0) {
        return;
    }
    std::lock_guard<std::mutex> sending(m_sendMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The newest connection replaces the old one, and the half-read bytes of the old one are
    // cleared so that they cannot be joined to the new stream. The send lock keeps a frame from
    // being cut off when the old descriptor is closed.
    dropClientLocked();
    m_nClientFd = fd;
    m_bClientClosed = false;
    m_inBuffer.clear();
    ++m_nConnections;
    m_changed.notify_all();
}

void GameServerDouble::readClient(int fd) {
    char chunk[4096];
    ssize_t count = recv(fd, chunk, sizeof(chunk), 0);
    if (count < 0 && errno == EINTR) {
        return;
    }
    std::vector<GameServerFrame> complete;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A connection that closeClient ended or that a new one replaced is no longer read.
        if (fd != m_nClientFd) {
            return;
        }
        if (count <= 0) {
            // The descriptor stays open and in place after the client hangs up;
            // waitForClientClose() needs both facts. It is closed when a new client comes, on
            // closeClient() or on stop().
            m_bClientClosed = true;
            m_changed.notify_all();
            return;
        }
        m_inBuffer.append(chunk, static_cast<size_t>(count));
        // TCP may split or join frames. Each has an 8-byte header, the body length and then the
        // id, so a length of 5 needs 13 bytes in the buffer. With 12 the loop stops and the rest
        // is awaited; with 20, one frame is removed and 7 bytes stay for later.
        while (m_inBuffer.size() >= 8) {
            uint32_t length = readBigEndian(m_inBuffer, 0);
            if (m_inBuffer.size() < 8 + static_cast<size_t>(length)) {
                break;
            }
            GameServerFrame frame;
            frame.msgId = readBigEndian(m_inBuffer, 4);
            frame.frameBody = m_inBuffer.substr(8, length);
            frame.parsed = frame.envelope.ParseFromString(frame.frameBody);
            frame.connection = m_nConnections;
            m_inBuffer.erase(0, 8 + static_cast<size_t>(length));
            complete.push_back(frame);
        }
    }
    // Handled after the lock is gone, because answering and recording take the same mutex again.
    for (const GameServerFrame& frame : complete) {
        handleFrame(frame);
    }
}

void GameServerDouble::handleFrame(const GameServerFrame& frame) {
    // The automatic reply goes out before the frame is recorded, so once a test's wait for this
    // frame ends, whatever the test sends comes after that reply.
    answer(frame);
    FrameHook hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        m_taken.push_back(false);
        hook = m_onFrame;
        m_changed.notify_all();
    }
    if (hook) {
        // Called on the serving thread without a lock, so the hook may use the double's methods.
        // Nothing is read while it runs, so waiting in it for a further frame would only time out.
        hook(*this, frame);
    }
}

void GameServerDouble::answer(const GameServerFrame& frame) {
    uint32_t id = frame.msgId;
    bool known = id == kVerify || id == kInitPlay || id == kQuitRoom || id == kPlayAction ||
                 id == kImReady || id == kHeartbeat;
    if (!known || !autoReply(id)) {
        return;
    }
    // Replies carry the request's id plus 100, so 11 is answered with 111. The heartbeat comes
    // back under its own id.
    uint32_t replyId = id == kHeartbeat ? kHeartbeat : id + kReplyOffset;
    int verdict = 0;
    if (id == kVerify) {
        ReqVerify verify;
        bool read = frame.inner(&verify);
        // This lock ends with the block. Looking up the reply code and sending both lock the same
        // mutex, and would hang if it were still held.
        std::lock_guard<std::mutex> lock(m_mutex);
        bool matches = read && (!m_bCheckAccount || (verify.userid() == m_nUserId &&
                                                     verify.sessionkey() == m_strSessionKey));
        verdict = matches ? 0 : 1;
        if (matches) {
            m_nVerifiedUserId = verify.userid();
        }
    }
    // A code set by the test takes the place of the verdict, even for a verify request that
    // failed.
    int retcode = replyCode(id, verdict);
    sendFrame(replyId, retcode);
    if (id != kInitPlay || retcode != 0) {
        return;
    }
    SseTableInfo table;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bPushTableOnEnter) {
            return;
        }
        // Without a table from the test, the verified user sits alone at "T1" beside an empty
        // seat. The table is copied under the lock and sent after it, since sending locks again.
        table = m_bHasEnterTable
                    ? m_enterTable
                    : makeTable("T1", {makePlayer(m_nVerifiedUserId, "Me", 1, 0), emptySeat()});
    }
    sendTableInfo(table);
}

bool GameServerDouble::waitForConnections(int count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(timeoutMs),
                                [&] { return m_nConnections >= count; });
}

bool GameServerDouble::waitForFrame(uint32_t msgId, int timeoutMs, GameServerFrame* out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    size_t index = 0;
    // The search leaves the position of the oldest matching frame not yet taken in the index. The
    // lock is held from the successful search to the end, so that index stays right. Taking a
    // frame only marks it, so two waits for one id get two different frames while the counts still
    // include both.
    auto found = [&] {
        for (index = 0; index < m_frames.size(); ++index) {
            if (!m_taken[index] && m_frames[index].msgId == msgId) {
                return true;
            }
        }
        return false;
    };
    if (!m_changed.wait_until(lock, deadlineAfter(timeoutMs), found)) {
        return false;
    }
    m_taken[index] = true;
    if (out != nullptr) {
        *out = m_frames[index];
    }
    return true;
}

bool GameServerDouble::waitForFrameCount(size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadlineAfter(timeoutMs),
                                [&] { return m_frames.size() >= count; });
}

bool GameServerDouble::waitForClientClose(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Only a hang-up from the client's side counts, because closeClient() clears the descriptor.
    return m_changed.wait_until(lock, deadlineAfter(timeoutMs),
                                [&] { return m_nClientFd >= 0 && m_bClientClosed; });
}

std::vector<GameServerFrame> GameServerDouble::frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<uint32_t> GameServerDouble::frameIds() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> ids;
    for (const GameServerFrame& frame : m_frames) {
        ids.push_back(frame.msgId);
    }
    return ids;
}

size_t GameServerDouble::frameCount(uint32_t msgId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t count = 0;
    for (const GameServerFrame& frame : m_frames) {
        count += frame.msgId == msgId ? 1 : 0;
    }
    return count;
}

int GameServerDouble::connectionCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnections;
}

bool GameServerDouble::hasClient() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nClientFd >= 0 && !m_bClientClosed;
}

bool GameServerDouble::sendFrame(uint32_t msgId, int retcode,
                                 const google::protobuf::Message* inner) {
    return sendRaw(frameBytes(msgId, envelopeBytes(retcode, serverTime(), inner)));
}

bool GameServerDouble::sendGameEvent(const std::string& json, const std::string& tableId) {
    SseGameEvent event;
    event.set_instid(tableId);
    event.set_data(json);
    return sendFrame(kGameEvent, 0, &event);
}

bool GameServerDouble::sendTableInfo(const SseTableInfo& table) {
    return sendFrame(kTableInfo, 0, &table);
}

bool GameServerDouble::sendRaw(const std::string& bytes) {
    // Held for the whole send, so frames from two threads cannot mix. The state mutex is taken
    // only to read the descriptor, so a slow send does not block the waiting tests.
    std::lock_guard<std::mutex> sending(m_sendMutex);
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fd = m_nClientFd;
    }
    if (fd < 0) {
        return false;
    }
    size_t sent = 0;
    // One call may send only part of the bytes, so the loop goes on from where it stopped.
    // MSG_NOSIGNAL turns a broken connection into an error instead of a signal that ends the
    // process.
    while (sent < bytes.size()) {
        ssize_t count = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // The client may have closed right after its last request; that is no failure.
            return false;
        }
        sent += static_cast<size_t>(count);
    }
    return true;
}

void GameServerDouble::closeClient() {
    std::lock_guard<std::mutex> sending(m_sendMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nClientFd >= 0) {
        // The serving thread may be reading this descriptor right now. Ending the connection
        // wakes that read; the serving thread closes the descriptor afterwards, so that its
        // number cannot be given to another file under the read.
        shutdown(m_nClientFd, SHUT_RDWR);
        m_retiredFds.push_back(m_nClientFd);
    }
    m_nClientFd = -1;
    m_bClientClosed = false;
    m_changed.notify_all();
}

void GameServerDouble::dropClientLocked() {
    if (m_nClientFd >= 0) {
        close(m_nClientFd);
    }
    m_nClientFd = -1;
    m_bClientClosed = false;
}

void GameServerDouble::closeRetiredLocked() {
    for (int fd : m_retiredFds) {
        close(fd);
    }
    m_retiredFds.clear();
}

std::string GameServerDouble::frameBytes(uint32_t msgId, const std::string& body) {
    std::string frame;
    // The length counts the body alone, without the 8 header bytes, as the reading side expects.
    putBigEndian(frame, static_cast<uint32_t>(body.size()));
    putBigEndian(frame, msgId);
    frame += body;
    return frame;
}

std::string GameServerDouble::envelopeBytes(int retcode, int32_t timestamp,
                                            const google::protobuf::Message* inner) {
    MsgBody envelope;
    Head* head = envelope.mutable_head();
    head->set_version(1);
    head->set_sequence(2);
    head->set_timestamp(timestamp);
    head->set_retcode(retcode);
    if (inner != nullptr) {
        // The partial form does not insist on required fields, so a test can send an incomplete
        // message on purpose. Without an inner message the body field stays unset.
        envelope.set_body(inner->SerializePartialAsString());
    }
    return envelope.SerializePartialAsString();
}

Player GameServerDouble::makePlayer(int userId, const std::string& nick, int status, int score) {
    Player player;
    player.set_userid(userId);
    player.set_socore(score);
    player.set_status(status);
    player.set_nick(nick);
    Record* record = player.mutable_record();
    record->set_total(0);
    record->set_win(0);
    record->set_lose(0);
    record->set_draw(0);
    record->set_escape(0);
    record->set_break_(0);
    return player;
}

Player GameServerDouble::emptySeat() {
    // A free seat is a player entry with user id -1, so the table keeps its number of seats.
    return makePlayer(-1, "", 0, 0);
}

SseTableInfo GameServerDouble::makeTable(const std::string& tableId,
                                         const std::vector<Player>& players) {
    SseTableInfo table;
    table.set_tableid(tableId);
    for (const Player& player : players) {
        *table.add_players() = player;
    }
    return table;
}
