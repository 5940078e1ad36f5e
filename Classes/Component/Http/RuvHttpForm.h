#pragma once

#include <string>

// Builds a form body for the account server: "key=value" pairs joined by "&", every value
// encoded as for application/x-www-form-urlencoded, so a value holding "&", "=", "+", a space
// or non-ASCII text reaches the server as one value.
class RuvHttpForm {
public:
    // Appends one pair.
    RuvHttpForm& add(const std::string& key, const std::string& value);
    // The body built so far.
    const std::string& str() const { return m_body; }

    // `value` form-encoded: letters, digits and "*-._" stay, a space becomes "+", every other
    // byte becomes "%XX".
    static std::string encode(const std::string& value);

private:
    std::string m_body;
};
