"""The sources of every picture, model and sound in Glimmora."""
