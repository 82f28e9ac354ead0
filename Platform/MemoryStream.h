#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

// An in-memory byte stream: writes go in at the position and move it on. Whoever takes the stream's
// content takes all of it, wherever the position stands.
class MemoryStream final {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string content) : content_(std::move(content)) {}

    void Write(std::string_view bytes) {
        const std::size_t overlap = std::min(bytes.size(), content_.size() - position_);
        content_.replace(position_, overlap, bytes);
        position_ += bytes.size();
    }

    void Seek(std::size_t position) { position_ = std::min(position, content_.size()); }
    [[nodiscard]] std::size_t Position() const { return position_; }
    [[nodiscard]] std::size_t Size() const { return content_.size(); }
    [[nodiscard]] const std::string& Content() const { return content_; }

private:
    std::string content_;
    std::size_t position_ = 0;
};

} // namespace Platform
