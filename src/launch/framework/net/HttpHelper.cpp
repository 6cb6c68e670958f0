/*
 * Sends HTTP requests for script records or class objects and brings each answer back to the one
 * that asked. A request is stored in a pending map under a new id, and the client is given that id
 * with the URL; its response or error callback uses the id to find the owner and user data again.
 * An answer whose id is no longer pending is dropped, which is how cancelling, freeing an owner
 * and tearing down take effect. The client is made on first use and belongs to one engine
 * generation.
 */
#include "launch/framework/net/HttpHelper.h"

#include <iterator>
#include <map>
#include <memory>

#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"
#include "engine/Http.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
struct PendingRequest {
    Value owner;
    Value userData;
};

// The generation is that of the engine the client was made under; it means something only while
// there is a client.
struct HttpState {
    std::unique_ptr<engine::HttpClient> client;
    uint64_t generation = 0;
    std::map<int64_t, PendingRequest> pending;
    int goneListener = 0;
};
HttpState& state() {
    // Allocated once and not deleted, so no static destructor takes it away from callbacks that
    // run during exit.
    static auto* s = new HttpState();
    return *s;
}

// A record must have a function in the named field; an object only has to implement HttpOwner,
// which brings both handlers with it.
bool ownerHas(const Value& obj, const char* operation) {
    if (obj.isTable()) return obj.get(operation).isFunction();
    return dynamic_cast<HttpOwner*>(obj.object()) != nullptr;
}

template <class ObjectCall>
void callOwner(const Value& owner, const char* operation, const Value& second, ObjectCall objectCall,
               const std::string& url, const Value& userData) {
    // The field is looked up again at delivery, because a record may have lost or changed its
    // function since the request was made.
    if (owner.isTable()) {
        Value fn = owner.get(operation);
        if (fn.isFunction()) fn({owner, Value(url), second, userData});
        return;
    }
    if (auto* o = dynamic_cast<HttpOwner*>(owner.object())) objectCall(*o);
}

// Hands an answer to its owner once, then forgets the request, whatever the owner did meanwhile.
template <class Deliver>
void answer(int64_t id, Deliver deliver) {
    auto& pending = state().pending;
    auto it = pending.find(id);
    if (it == pending.end()) return;
    // A copy, because the owner may cancel or tear down from inside its handler and so erase the
    // entry under the iterator.
    PendingRequest request = it->second;
    // A destructor does the erasing, so the entry goes also when deliver raises. It erases by id,
    // which does nothing if the entry is already gone and leaves requests the handler has just
    // made in place.
    struct Drop {
        int64_t id;
        ~Drop() { state().pending.erase(id); }
    } drop{id};
    deliver(request);
}

void onResponse(int64_t id, const std::string& url, std::istream& body) {
    answer(id, [&](const PendingRequest& r) {
        engine::callbackBoundary("HttpHelper.onHttpResponse", [&] {
            Value text;
            // Only a record gets the body as text. For an object the stream is left unread, since
            // reading it here would leave the handler nothing.
            if (r.owner.isTable()) text = Value(std::string(std::istreambuf_iterator<char>(body), {}));
            callOwner(
                r.owner, "onHttpResponse", text,
                [&](HttpOwner& o) { o.onHttpResponse(url, body, r.userData); }, url, r.userData);
        });
    });
}

void onError(int64_t id, const std::string& url, int code) {
    answer(id, [&](const PendingRequest& r) {
        engine::callbackBoundary("HttpHelper.onHttpError", [&] {
            callOwner(
                r.owner, "onHttpError", Value(code), [&](HttpOwner& o) { o.onHttpError(url, code, r.userData); },
                url, r.userData);
        });
    });
}

engine::HttpClient& client() {
    HttpState& s = state();
    // A client made under an engine that has been replaced polls nothing any more.
    if (s.client && s.generation != engine::engineGeneration()) s.client.reset();
    if (!s.client) {
        // Both handlers are attached before the client is returned, so no request is sent without
        // them.
        s.client = std::make_unique<engine::HttpClient>(engine::httpDefaults());
        s.client->onResponse(&onResponse);
        s.client->onError(&onError);
        s.generation = engine::engineGeneration();
    }
    return *s.client;
}

void dropFreedOwner(Object* gone) {
    auto& pending = state().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        // Finds freed owners by their reference now reading null, not by comparing with the freed
        // object, which serves only for the log line.
        if (it->second.owner.isObject() && it->second.owner.object() == nullptr) {
            Log::Error("HttpHelper dropped request %d of %s freed while it waited", it->first, gone->classname());
            if (state().client) state().client->cancel(it->first);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

void HttpHelper_request(const Value& url, const Value& obj, const Value& userData, const Value& bwait,
                        std::optional<engine::HttpBody> body) {
    // A missing owner or an empty or non-text URL is ignored without a log line, while an owner
    // lacking a handler is logged as an error.
    if (obj.isNil() || !url.isText() || url.text().empty()) return;
    if (!ownerHas(obj, "onHttpResponse")) {
        Log::Error("httpRequest_send obj.onHttpResponse == nil");
        return;
    }
    if (!ownerHas(obj, "onHttpError")) {
        Log::Error("httpRequest_send obj.onHttpError == nil");
        return;
    }
    Log::Debug("HttpHelper_request %s", url);
    int64_t id = engine::uniqueId();
    // Recorded before sending, since an answer without an entry here is dropped.
    state().pending[id] = PendingRequest{obj, userData};
    if (body) client().post(id, url.text(), std::move(*body));
    else client().request(id, url.text());
}

std::optional<std::string> HttpHelper_readAnswer(std::istream& body, size_t most) {
    // One byte past the bound tells a body of exactly `most` bytes from a longer one.
    std::string text(most + 1, '\0');
    body.read(text.data(), static_cast<std::streamsize>(text.size()));
    // With most = 4 the buffer holds 5 bytes: a 4-byte body is returned whole, while a longer one
    // fills all 5 and gives nothing. An empty body gives an empty text, not nothing.
    text.resize(static_cast<size_t>(body.gcount()));
    if (text.size() > most) return std::nullopt;
    return text;
}

void HttpHelper_cancel(const Value& obj) {
    if (obj.isNil()) return;
    auto& pending = state().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->second.owner == obj) {
            if (state().client) state().client->cancel(it->first);
            // Continues from the iterator erase returns, as the erased one is no longer valid.
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpHelper_destory() {
    HttpState& s = state();
    s.pending.clear();
    // A client left from a replaced engine is destroyed here and does not reach release, which
    // then receives null.
    if (s.client && s.generation != engine::engineGeneration()) s.client.reset();
    engine::HttpClient::release(std::move(s.client));
}

size_t HttpHelper_pendingCount() { return state().pending.size(); }

void loadHttpHelperModule() {
    HttpHelper_destory();
    HttpState& s = state();
    // HttpHelper_destory keeps the listener, so loading the module again must not add a second
    // one.
    if (!s.goneListener) s.goneListener = addObjectGoneListener(&dropFreedOwner);
}

}  // namespace rpg
