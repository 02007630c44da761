#include "framework/storage/xml/XMLNode.h"

#include <algorithm>

XMLNode::~XMLNode() {
    // Unclosed tags nest without limit, so the tree is taken apart in a loop instead of by recursion.
    while (!_children.empty()) {
        const std::unique_ptr<XMLNode> child = std::move(_children.back());
        _children.pop_back();
        std::ranges::move(child->_children, std::back_inserter(_children));
        child->_children.clear();
    }
}

XMLNode& XMLNode::AddElement(std::string name, std::vector<XMLAttribute> attributes) {
    XMLNode& child = *_children.emplace_back(std::make_unique<XMLNode>(std::move(name), std::move(attributes)));
    child._parent = this;
    return child;
}

void XMLNode::AddText(std::string_view text) {
    if (_children.empty() || _children.back()->_type != XMLNodeType::Text)
        AddElement("")._type = XMLNodeType::Text;
    _children.back()->_value += text;
}
