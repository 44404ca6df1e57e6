/*
 * Scans the C++ sources of the repository and fails when a co_await shares its statement with " ?
 * ", " && " or " || ". The text of a source first goes through CodeOnly, which keeps its length
 * and line breaks. The test then searches the result for co_await, has StatementAround cut out the
 * statement at that offset and looks for the operators in it. Since offsets mean the same in the
 * source and in the blanked text, a finding can carry its line number. Findings are gathered over
 * all the files and reported together.
 */
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/DataFolders.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

// The text with comments, string and character literals blanked (newlines kept, so offsets
// still give lines).
std::string CodeOnly(const std::string& text) {
    std::string out = text;
    std::size_t i = 0;
    // Callers may pass an end beyond the text, as the literal branch does when a quote is never
    // closed; the bound on out.size() absorbs that.
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            // The newline itself is not consumed, so the next round steps over it as ordinary
            // code.
            const std::size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? text.size() : end);
            i = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (text[i] == 'R' && i + 1 < text.size() && text[i + 1] == '"') {
            // A raw string ends only at its own delimiter, and quotes or backslashes inside it
            // mean nothing. For R"ab(x)ab" the text between the quote and the bracket is "ab", so
            // the closing mark is )ab" and the whole literal is blanked.
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            std::string close = ")"; // built with append: g++ 12 warns falsely on a "+" chain here
            close.append(text, i + 2, open - i - 2).append("\"");
            const std::size_t end = text.find(close, open);
            const std::size_t stop = end == std::string::npos ? text.size() : end + close.size();
            blank(i, stop);
            i = stop;
        } else if (text[i] == '"' || (text[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A single quote right after a hexadecimal digit, as in 1'000, is a digit separator
            // and does not get here.
            const char quote = text[i];
            std::size_t k = i + 1;
            while (k < text.size() && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            // The loop above skips two characters at a backslash, so an escaped quote does not end
            // the literal, and it stops at a line end, so a stray quote blanks no more than its
            // own line.
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The statement around `at`: from the last ';', '{' or '}' outside brackets before it to the
// next ';' outside brackets (or the bracket that closes around it), with a leading
// if/while/for/switch header taken off.
std::string StatementAround(const std::string& code, std::size_t at) {
    std::size_t begin = at;
    // Walking backwards, a closing bracket opens a nested part. An opening bracket met at depth 0
    // encloses the await and is walked through: from the co_await in "x = f(co_await g());" the
    // walk goes on past "f(" to the previous statement's end.
    int depth = 0;
    while (begin > 0) {
        const char c = code[begin - 1];
        if (c == ')' || c == ']') ++depth;
        if ((c == '(' || c == '[') && depth > 0) --depth;
        if (depth == 0 && (c == ';' || c == '{' || c == '}')) break;
        --begin;
    }
    std::size_t end = at;
    depth = 0;
    while (end < code.size()) {
        const char c = code[end];
        // Braces count in this direction, so the semicolons inside a lambda body or the commas of
        // an initializer after the await do not end the statement.
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ';' && depth == 0) break;
        ++end;
    }
    std::string statement;
    for (std::size_t k = begin; k < end; ++k) {
        // Line breaks and tabs become single spaces and leading blanks are dropped. An operator at
        // a line's end or start then still has a space on both sides, and the keyword test below
        // can look at position 0.
        const char c = code[k] == '\n' || code[k] == '\t' ? ' ' : code[k];
        if (c == ' ' && (statement.empty() || statement.back() == ' ')) continue;
        statement.push_back(c);
    }
    for (const char* keyword : {"if ", "while ", "for ", "switch ", "else if "}) {
        // rfind with position 0 asks whether the statement begins with the keyword.
        if (statement.rfind(keyword, 0) != 0) continue;
        std::size_t k = statement.find('(');
        int open = 0;
        for (; k < statement.size(); ++k) {
            if (statement[k] == '(') ++open;
            if (statement[k] == ')' && --open == 0) break;
        }
        const std::size_t await = statement.find("co_await");
        // The header goes only if it closes before the await: "if (a && b) co_await f()" becomes "
        // co_await f()" and passes. In "if (co_await f() && b)" the await lies in the header,
        // which therefore stays and is reported.
        if (k < await) statement = statement.substr(k + 1);
        break;
    }
    return statement;
}

// g++ 12 miscompiles a full-expression holding a co_await together with a conditional or a
// short-circuit operator (a temporary destroyed twice, a frame resumed broken): no source of
// the repository may hold one (docs/architecture/async.md).
TEST(AwaitStatementsTest, NoAwaitSharesItsStatementWithAConditionalOrAShortCircuit) {
    const fs::path root = DataFolders::DefaultResources().parent_path();
    // Stops here if the root is wrong, since a walk from another folder would find nothing to
    // complain about.
    ASSERT_TRUE(fs::exists(root / "engine" / "Tasks" / "Task.h")) << root;
    std::vector<std::string> found;
    int files = 0;
    for (const char* folder : {"engine", "packages", "game", "apps", "tools", "editor", "bench", "tests"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            std::ifstream in(path);
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string code = CodeOnly(buffer.str());
            ++files;
            for (std::size_t at = code.find("co_await"); at != std::string::npos; at = code.find("co_await", at + 8)) {
                // Passes over a declaration of "operator co_await", which awaits nothing; 9 is the
                // length of "operator " with its space.
                if (at >= 9 && code.compare(at - 9, 9, "operator ") == 0) continue;
                const std::string statement = StatementAround(code, at);
                // The spaces are part of the pattern, so an rvalue reference such as "auto&& x"
                // does not count as a short-circuit.
                for (const char* op : {" ? ", " && ", " || "}) {
                    if (statement.find(op) == std::string::npos) continue;
                    const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n');
                    found.push_back(fs::relative(path, root).string() + ":" + std::to_string(line) + ": " + statement);
                    break;
                }
            }
        }
    }
    // Without this lower bound a walk that read hardly any files would pass.
    EXPECT_GT(files, 100) << "the sources were found";
    std::string list;
    for (const auto& line : found) list.append("\n").append(line);
    EXPECT_TRUE(found.empty()) << "move the conditional out of the awaiting statement:" << list;
}

} // namespace
} // namespace Engine::Testing
