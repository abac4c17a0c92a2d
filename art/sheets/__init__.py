"""Contact sheets of the heroine and her wardrobe, drawn by the game\x27s own renderer."""
