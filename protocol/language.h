#pragma once

namespace protocol {

// The language the messages are in. Chinese is the program's own and every caller's default.
enum class Language { Chinese, English };

} // namespace protocol
