import Kit

ListRow {}
