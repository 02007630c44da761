/*
 * Compares parsed trees with a one-line outline, for well-formed and broken XML, then feeds the
 * parser mutated text and very deep nesting to see that it copes.
 */
#include "framework/storage/xml/XMLParser.h"

#include "base/text/Text.h"
#include "support/Mutation.h"

#include <gtest/gtest.h>

namespace {

/// As "a[b=1]('text' c())".
std::string Outline(const XMLNode& node) {
    if (node.Type() == XMLNodeType::Text)
        return '\'' + node.Value() + '\'';
    std::string text = node.Value();
    for (const auto& [name, value] : node.Attributes())
        text += fmt::format("[{}={}]", name, value);
    std::vector<std::string> children;
    for (const auto& child : node.Children()) {
        // Checked on each walk, so the random trees below have their parent links tested too.
        EXPECT_EQ(child->Parent(), &node);
        children.push_back(Outline(*child));
    }
    return text + '(' + Text::Join(children, " ") + ')';
}

TEST(XMLParser, BuildsTheseTrees) {
    using namespace std::string_literals;
    // The last row shows the lenient side: a single-quoted attribute is lost, text up to a bare >
    // is dropped, and what follows the root's end joins the root.
    const std::pair<const char*, std::string> cases[] = {
        {"<Cultures>\n <Culture>\n  <Name>en</Name>\n </Culture>\n</Cultures>\n", "Cultures(Culture(Name('en')))"},
        {R"(<?xml version="1.0"?><!-- a <note> --><a>x<!-- y -->z</a>)", "a('xz')"},
        {"<a b=\"1\"\n\tc = \"x = &lt;y;\"></a>", "a[b=1][c=x = <y;]()"},
        {R"(<a><b x="1"/><c/><d /></a>)", "a(b[x=1]() c/() d())"},
        {R"(<a>x &amp; "y" = né;</a>)", "a('x & y = né;')"},
        {"<a>&#65;</a>", "a('\0')"s},
        {"<a b='1'>lost > kept</a><c>end</c>dropped<", "a(' kept' c('end') 'dropped')"},
    };
    XMLParser parser;
    for (const auto& [xml, outline] : cases)
        EXPECT_EQ(Outline(*parser.Parse(xml)), outline) << xml;
    EXPECT_EQ(parser.Parse("<?xml?> no element </a>"), nullptr);
    EXPECT_EQ(XMLParser::GetEntityReference('<') + XMLParser::GetEntityReference('x'), "&lt;x");
}

TEST(XMLParser, AnyTextGivesSomeTreeOrNone) {
    // A fixed seed, so a failing text comes up again in the next run.
    Engine::RandomSource random(1);
    for (int i = 0; i < 5000; ++i) {
        const std::string xml = Support::Mutate(R"(<?xml?><a b="1 &lt;"><!-- c --><d/>e &amp; f<g>h</g></a>)", random);
        if (const auto root = XMLParser(xml).Parse())
            Outline(*root);
    }
    // 300,000 nested elements, none closed; not outlined, since Outline recurses once per level.
    EXPECT_NE(XMLParser(Text::Replace(std::string(300'000, 'a'), "a", "<a>")).Parse(), nullptr);
}

} // namespace
