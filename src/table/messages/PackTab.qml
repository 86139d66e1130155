import Kit

Tab {}
