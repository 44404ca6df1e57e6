#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/fakes/harness/FakeServer.h"

namespace Fakes {

// The level-layout service on a loopback harness, its banks of layouts in memory:
// - GET /api/internal/zorvik/level_layouts?app_id=..&user_token=..&bank_id=N answers
//   {"data": [{"id", "name", "position", "valid_for_use", "bank_id"}...], "_meta": {"pages": 1,
//   "count": n}}, the bank's layouts in creation order (an unknown bank: an empty list);
// - POST /api/internal/zorvik/level_layouts creates a layout from the JSON body (ids from 1,
//   shared by all banks) and answers it, "data" and "content_hash" included, with 201;
// - PUT /api/internal/zorvik/level_layouts/<id> replaces that layout (its id kept, its bank
//   the body's) and answers it with 200; an id it does not hold: 404 with "_meta" "errors"
//   {"id": ["not found"]}.
// Every request whose "user_token" is not the accepted one is refused with 422 and
// {"_meta": {"errors": {"user_token": ["is invalid"]}}}; a create or replace without a text
// "name", an object "data" or a text "content_hash" (or a body that is no JSON object) with
// 422 and an "errors" entry "can't be blank" per such field. Scripted answers of the harness
// (Http().Script, per method and path) come first: 5xx, blank, invalid or unsent answers.
class FakeLevelLayoutService final {
public:
    static constexpr const char* LayoutsPath = "/api/internal/zorvik/level_layouts";

    struct Layout {
        int id = 0;
        int bankId = 0;
        std::string name;
        int position = 0;
        bool validForUse = false;
        std::string contentHash;
        nlohmann::ordered_json data;
        std::string appId;
    };

    explicit FakeLevelLayoutService(std::string userToken, FakeServer::Options options = {});

    void Start() { m_http.Start(); }
    void Stop() { m_http.Stop(); }
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    FakeServer& Http() noexcept { return m_http; }

    // Adds a layout to a bank as a create would; returns its id.
    int AddLayout(int bankId, std::string name, nlohmann::ordered_json data = nlohmann::ordered_json::object(),
                  std::string contentHash = "00000000");
    std::vector<Layout> Bank(int bankId) const;
    std::optional<Layout> Find(int id) const;

private:
    Answer List(const RecordedRequest& request) const;
    bool TokenAccepted(const nlohmann::ordered_json& body) const;
    std::optional<Answer> Read(const RecordedRequest& request, Layout& layout) const;
    Answer Create(const RecordedRequest& request);
    Answer Replace(const RecordedRequest& request, const std::string& idText);
    Answer Dispatch(const RecordedRequest& request);

    FakeServer m_http;
    std::string m_userToken;
    mutable std::mutex m_mutex;
    std::vector<Layout> m_layouts; // creation order
    int m_nextId = 1;
};

// The value of `name` in a form-encoded query ('+' a blank, %XX a byte); none when absent.
std::optional<std::string> QueryValue(const std::string& query, const std::string& name);

} // namespace Fakes
