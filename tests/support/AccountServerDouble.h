#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qor::testing {

// A stand-in for the account server on 127.0.0.1, on a port the OS picks. It serves
// "/user/login", "/user/register", "/user/setnick", "/user/setpassword" and "/rank" from a small
// table of accounts, identifies a logged-in user by the "sid" cookie it sets at login, records
// every request, and lets a test script raw replies (any status and body), hold a reply until
// released, or name the game server that the login reply lists.
class AccountServerDouble {
public:
    // One request as the double received it.
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> form;  // the body's pairs, decoded
        std::vector<std::string> keys;            // the body's keys in order
        std::string cookie;                       // the Cookie header
    };

    // A scripted reply to the next request on one path.
    struct Reply {
        int status = 200;
        std::string body;
        bool held = false;  // wait for releaseHeld() before answering
    };

    // One account of the table.
    struct Account {
        std::string password;
        int userId = 0;
        std::string nick;
        int score = 1000;
        int win = 0;
        std::string email;
    };

    AccountServerDouble();
    // Stops the server (releasing held replies) and joins its thread.
    ~AccountServerDouble();
    AccountServerDouble(const AccountServerDouble&) = delete;
    AccountServerDouble& operator=(const AccountServerDouble&) = delete;

    // Starts listening; returns the port (0 when it could not bind).
    int start();
    // "http://127.0.0.1:<port>", the base address for the client.
    std::string baseUrl() const;
    // Starts listening and names this double as the client's account server; returns the
    // port (0 when it could not bind).
    int startAsAccountServer();

    // Adds or replaces an account.
    void addAccount(const std::string& name, const Account& account);
    // The account called `name` (a default one when there is none).
    Account account(const std::string& name) const;
    // The game server the login reply names.
    void setGameServer(const std::string& host, int port);
    // The session key the login reply gives.
    void setSessionKey(const std::string& sessionKey);
    // Answers the next request on `path` with `reply` instead of the table's answer.
    void scriptReply(const std::string& path, const Reply& reply);
    // Lets every held reply go.
    void releaseHeld();

    // The requests received so far, oldest first.
    std::vector<Request> requests() const;
    // Waits (real time, at most `timeout`) until `count` requests have come; false on time-out.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    // Waits (at most `timeout`) until a held reply is waiting; false on time-out.
    bool waitForHeld(std::chrono::milliseconds timeout) const;

    // Splits a form body into decoded pairs ("+" and "%20" both read as a space).
    static std::map<std::string, std::string> parseForm(const std::string& body,
                                                        std::vector<std::string>* keys);
    // Percent-decodes one form value.
    static std::string decode(const std::string& value);

private:
    void handle(const httplib::Request& request, httplib::Response& response);
    // The table's own JSON answer; a login also fills `setCookie`.
    std::string answer(const Request& request, std::string* setCookie);
    std::string login(const Request& request, std::string* setCookie);
    std::string registerAccount(const Request& request);
    std::string setNick(const Request& request);
    std::string setPassword(const Request& request);
    std::string rank() const;
    // The account name of the session the cookie names; empty when none.
    std::string sessionUser(const std::string& cookie) const;

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, Account> m_accounts;
    std::map<std::string, std::string> m_sessions;  // sid -> account name
    std::map<std::string, std::deque<Reply>> m_scripted;
    std::vector<Request> m_requests;
    std::string m_gameHost = "127.0.0.1";
    int m_gamePort = 0;
    std::string m_sessionKey = "S";
    int m_nextUserId = 100;
    int m_nextSid = 1;
    int m_heldWaiting = 0;
    bool m_releaseHeld = false;
    bool m_stopping = false;
};

}  // namespace qor::testing
