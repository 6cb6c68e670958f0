#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "core/Value.h"
#include "engine/Http.h"

namespace rpg {

// What an owner of HTTP requests answers to. An owner is an object of the class model that
// implements this, or a plain record (a table) whose fields `onHttpResponse` and `onHttpError` are
// functions; a record's functions are called with the record, the URL, the body as a text (or the
// failure code) and the user data.
class HttpOwner {
public:
    virtual ~HttpOwner() = default;
    virtual void onHttpResponse(const std::string& url, std::istream& stream, const Value& userData) = 0;
    virtual void onHttpError(const std::string& url, int code, const Value& userData) = 0;
};

// Fetches `url` for `obj`; `userData` comes back with the answer, on a later frame. `bwait` has no
// effect. A failure reaches the owner as onHttpError with a code below 100 for the transport (the
// client's own code) or the HTTP status of an answer outside 200..299. With a `body` the request is
// a POST of that body and its content type, answered the same way: what must stay out of a URL (a
// password, a token) goes there. The body is never logged.
void HttpHelper_request(const Value& url, const Value& obj, const Value& userData = Value(),
                        const Value& bwait = Value(), std::optional<engine::HttpBody> body = std::nullopt);
// The body of an answer read up to `most` bytes: the whole text, or nothing when the body holds
// more. An owner drops such an answer unread, with an Error line naming it: decoding a body of any
// size the HTTP cap lets through could stall a frame for seconds and fill memory.
std::optional<std::string> HttpHelper_readAnswer(std::istream& body, size_t most);
// Forgets every pending request of `obj`; their answers are ignored.
void HttpHelper_cancel(const Value& obj);
// Forgets every pending request and removes the client; the next request makes a new one.
void HttpHelper_destory();
// How many requests wait for their answer.
size_t HttpHelper_pendingCount();

// Starts with no client and nothing pending (the module "framework/net/http_helper").
void loadHttpHelperModule();

}  // namespace rpg
