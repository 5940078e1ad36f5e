/*
 * Runs a small HTTP server on the loopback address that answers account requests from tables in
 * memory. Each POST or GET is parsed, recorded and announced to waiting tests, then answered
 * either by the next scripted reply for its path or by the JSON built from the account table.
 * Login hands out a session cookie, and the calls that change a nick or password find their
 * account through it. Requests are handled on the server's own threads while the test uses the
 * public methods, so the tables, the request log and the hold flags are guarded by one mutex.
 */
#include "tests/support/AccountServerDouble.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace qor::testing {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

std::string codeOnly(int code) {
    return "{\"code\":" + std::to_string(code) + "}";
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void writeRoom(JsonWriter& json, const char* id, int entry, int roundTime, int actionTime) {
    json.StartObject();
    json.Key("roomId");
    json.String(id);
    json.Key("name");
    json.String(id);
    json.Key("entry");
    json.Int(entry);
    json.Key("roundTime");
    json.Int(roundTime);
    json.Key("nextWaitTime");
    json.Int(0);
    json.Key("actionTime");
    json.Int(actionTime);
    json.Key("initWaitTime");
    json.Int(0);
    json.Key("baseTips");
    json.Int(0);
    json.EndObject();
}

}  // namespace

AccountServerDouble::AccountServerDouble() : m_server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    // The pattern matches every path, so a request to an unknown address is recorded too and gets
    // a JSON code from answer() instead of the library's own not-found page.
    m_server->Post(".*", handler);
    m_server->Get(".*", handler);
}

AccountServerDouble::~AccountServerDouble() {
    {
        // The flag has to be set and announced before the server stops: a handler holding a reply
        // would otherwise sleep on for up to ten seconds, and the join below would wait for it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

int AccountServerDouble::start() {
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_port = 0;
        return 0;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that comes before the listening loop starts is lost and the loop would never
    // end, so the server counts as started only once it listens.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_port;
}

std::string AccountServerDouble::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

int AccountServerDouble::startAsAccountServer() {
    const int port = start();
    // The final 1 overwrites an existing value, so the double started last is the one named. The
    // address contains the port, hence start() has to run first.
    setenv("QOR_ACCOUNT_URL", baseUrl().c_str(), 1);
    return port;
}

void AccountServerDouble::addAccount(const std::string& name, const Account& account) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accounts[name] = account;
}

AccountServerDouble::Account AccountServerDouble::account(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_accounts.find(name);
    // Returns a copy, so later requests do not change what the test holds. An unknown name gives
    // the defaults, with user id 0 and score 1000.
    return found == m_accounts.end() ? Account() : found->second;
}

void AccountServerDouble::setGameServer(const std::string& host, int port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gameHost = host;
    m_gamePort = port;
}

void AccountServerDouble::setSessionKey(const std::string& sessionKey) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionKey = sessionKey;
}

void AccountServerDouble::scriptReply(const std::string& path, const Reply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replies queue up per path and are used first in, first out, whatever the request method.
    // Once the queue is empty, the table answers again.
    m_scripted[path].push_back(reply);
}

void AccountServerDouble::releaseHeld() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Nothing sets this flag back, so after one release a held reply scripted later is sent
        // without waiting.
        m_releaseHeld = true;
    }
    m_changed.notify_all();
}

std::vector<AccountServerDouble::Request> AccountServerDouble::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool AccountServerDouble::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The count covers all requests since the double was made, not those since the last wait. If
    // enough have already come, this returns at once.
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

bool AccountServerDouble::waitForHeld(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_heldWaiting > 0; });
}

std::map<std::string, std::string> AccountServerDouble::parseForm(const std::string& body,
                                                                  std::vector<std::string>* keys) {
    std::map<std::string, std::string> form;
    size_t start = 0;
    // For "a=1&b" the first round takes "a=1" and sets start to 4, the second takes "b", which has
    // no equals sign and gets an empty value. A repeated key keeps its last value in the map but
    // appears twice in the key list. An empty body gives no pairs.
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        const std::string key = decode(pair.substr(0, equals));
        form[key] = equals == std::string::npos ? "" : decode(pair.substr(equals + 1));
        if (keys != nullptr)
            keys->push_back(key);
        start = end + 1;
    }
    return form;
}

std::string AccountServerDouble::decode(const std::string& value) {
    std::string decoded;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            // An escape counts only with two hex digits after it; otherwise the percent sign is
            // kept as it is. So "a%2Bb+c" becomes "a+b c", since 2 * 16 + 11 = 43 is the plus
            // sign, and "100%" stays unchanged.
            decoded += ' ';
        } else if (value[i] == '%' && i + 2 < value.size() && hexValue(value[i + 1]) >= 0 &&
                   hexValue(value[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2]));
            i += 2;
        } else {
            decoded += value[i];
        }
    }
    return decoded;
}

void AccountServerDouble::handle(const httplib::Request& raw, httplib::Response& response) {
    Request request;
    request.method = raw.method;
    request.path = raw.path;
    request.body = raw.body;
    request.form = parseForm(raw.body, &request.keys);
    request.cookie = raw.get_header_value("Cookie");

    std::unique_lock<std::mutex> lock(m_mutex);
    // Recorded before any answer is made, so a test can see the request arrive while its reply is
    // still being held.
    m_requests.push_back(request);
    m_changed.notify_all();

    auto scripted = m_scripted.find(request.path);
    if (scripted != m_scripted.end() && !scripted->second.empty()) {
        // Copied and removed before the wait, because the wait gives up the lock and other
        // requests may then change the same queue.
        Reply reply = scripted->second.front();
        scripted->second.pop_front();
        if (reply.held) {
            ++m_heldWaiting;
            m_changed.notify_all();
            // The lock is free during this wait, so other requests are still served. The
            // ten-second limit lets the handler finish even if no release comes.
            m_changed.wait_for(lock, std::chrono::seconds(10),
                               [this] { return m_releaseHeld || m_stopping; });
            --m_heldWaiting;
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json; charset=utf-8");
        return;
    }

    std::string setCookie;
    // Runs with the mutex held. The functions behind it use the tables without locking, and must
    // not call public methods such as account(), which would lock the same mutex again.
    const std::string body = answer(request, &setCookie);
    if (!setCookie.empty())
        response.set_header("Set-Cookie", setCookie);
    response.status = 200;
    response.set_content(body, "application/json; charset=utf-8");
}

std::string AccountServerDouble::answer(const Request& request, std::string* setCookie) {
    if (request.method == "POST" && request.path == "/user/login") {
        return login(request, setCookie);
    }
    if (request.method == "POST" && request.path == "/user/register") {
        return registerAccount(request);
    }
    if (request.method == "POST" && request.path == "/user/setnick")
        return setNick(request);
    if (request.method == "POST" && request.path == "/user/setpassword") {
        return setPassword(request);
    }
    if (request.method == "GET" && request.path == "/rank")
        return rank();
    return codeOnly(3);
}

std::string AccountServerDouble::login(const Request& request, std::string* setCookie) {
    const std::string name =
        request.form.count("accountName") ? request.form.at("accountName") : "";
    const std::string password = request.form.count("password") ? request.form.at("password") : "";
    const bool tourist = request.form.count("tourist") && request.form.at("tourist") == "1";

    auto found = m_accounts.find(name);
    // A tourist login under an unknown name creates the account with the password just sent, so
    // the check below passes. If the name already exists, a tourist has to give the right password
    // like anyone else.
    if (found == m_accounts.end() && tourist && !name.empty()) {
        Account guest;
        guest.password = password;
        guest.userId = m_nextUserId++;
        guest.nick = "guest";
        found = m_accounts.emplace(name, guest).first;
    }
    if (found == m_accounts.end() || found->second.password != password)
        return codeOnly(1);

    // The first login gets "sid-1", the next "sid-2". Earlier sessions stay in the map, so one
    // account can be logged in several times.
    const std::string sid = "sid-" + std::to_string(m_nextSid++);
    m_sessions[sid] = name;
    *setCookie = "sid=" + sid + "; Path=/";

    const Account& account = found->second;
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    json.StartObject();
    json.Key("code");
    json.Int(0);
    json.Key("user");
    json.StartObject();
    json.Key("userId");
    json.Int(account.userId);
    json.Key("nick");
    json.String(account.nick.c_str());
    json.Key("socores");
    json.Int(account.score);
    json.Key("records");
    json.StartObject();
    // Only the wins come from the account; the other counters are written as zero.
    for (const char* counter : {"total", "win", "lose", "draw", "escape", "break"}) {
        json.Key(counter);
        json.Int(std::string(counter) == "win" ? account.win : 0);
    }
    json.EndObject();
    json.Key("status");
    json.Int(0);
    json.Key("ctime");
    json.Int(1700000000);
    json.Key("ltime");
    json.Int(1700000100);
    json.Key("email");
    json.String(account.email.c_str());
    json.EndObject();
    json.Key("lobby");
    json.StartObject();
    json.Key("rooms");
    json.StartArray();
    writeRoom(json, "R01", 0, 20, 60);
    writeRoom(json, "R02", 1000, 10, 30);
    json.EndArray();
    json.Key("servers");
    json.StartArray();
    json.StartObject();
    json.Key("host");
    json.String(m_gameHost.c_str());
    json.Key("port");
    json.Int(m_gamePort);
    json.EndObject();
    json.EndArray();
    json.EndObject();
    json.Key("session");
    json.String(m_sessionKey.c_str());
    json.EndObject();
    return buffer.GetString();
}

std::string AccountServerDouble::registerAccount(const Request& request) {
    const std::string name =
        request.form.count("accountName") ? request.form.at("accountName") : "";
    // An empty name and a taken one get the same code, and an existing account is left untouched.
    // Success sets no cookie, so the new user still has to log in.
    if (name.empty() || m_accounts.count(name))
        return codeOnly(1);
    Account account;
    account.password = request.form.count("password") ? request.form.at("password") : "";
    account.email = request.form.count("email") ? request.form.at("email") : "";
    account.userId = m_nextUserId++;
    account.nick = name;
    m_accounts[name] = account;
    return codeOnly(0);
}

std::string AccountServerDouble::setNick(const Request& request) {
    const std::string name = sessionUser(request.cookie);
    if (name.empty())
        return codeOnly(29);
    m_accounts[name].nick = request.form.count("newName") ? request.form.at("newName") : "";
    return codeOnly(0);
}

std::string AccountServerDouble::setPassword(const Request& request) {
    const std::string name = sessionUser(request.cookie);
    if (name.empty())
        return codeOnly(29);
    const std::string old = request.form.count("oldPassword") ? request.form.at("oldPassword") : "";
    if (old != m_accounts[name].password)
        return codeOnly(1);
    m_accounts[name].password =
        request.form.count("newPassword") ? request.form.at("newPassword") : "";
    return codeOnly(0);
}

std::string AccountServerDouble::rank() const {
    std::vector<std::pair<std::string, Account>> accounts(m_accounts.begin(), m_accounts.end());
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    json.StartObject();
    json.Key("code");
    json.Int(0);
    for (const char* list : {"socores", "win"}) {
        const bool byScore = std::string(list) == "socores";
        // The same vector is sorted twice, and the stable sort keeps the earlier order among
        // equals. Equal scores stay in name order, and equal wins stay in score order: with two
        // wins each, an account with score 1200 comes before one with 1000 in both lists.
        std::stable_sort(accounts.begin(), accounts.end(), [byScore](const auto& a, const auto& b) {
            return byScore ? a.second.score > b.second.score : a.second.win > b.second.win;
        });
        json.Key(list);
        json.StartArray();
        for (const auto& entry : accounts) {
            json.StartObject();
            json.Key("userId");
            json.Int(entry.second.userId);
            json.Key("nick");
            json.String(entry.second.nick.c_str());
            json.Key(list);
            json.Int(byScore ? entry.second.score : entry.second.win);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
    return buffer.GetString();
}

std::string AccountServerDouble::sessionUser(const std::string& cookie) const {
    const std::string marker = "sid=";
    const size_t at = cookie.find(marker);
    if (at == std::string::npos)
        return "";
    const size_t end = cookie.find(';', at);
    // Cuts the value out up to the next semicolon or the end. In "a=1; sid=sid-1; b=2" the marker
    // is at 5 and the semicolon at 14, so 14 - 5 - 4 = 5 characters remain: "sid-1".
    const std::string sid =
        cookie.substr(at + marker.size(),
                      end == std::string::npos ? std::string::npos : end - at - marker.size());
    auto found = m_sessions.find(sid);
    return found == m_sessions.end() ? "" : found->second;
}

}  // namespace qor::testing
